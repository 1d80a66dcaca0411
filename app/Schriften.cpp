#include "app/Schriften.h"

#include <QStringList>

namespace quorvel {

QFont SansSerif(double punkte, bool fett) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QFont Fensterschrift() {
    return SansSerif(8.25, false);
}

QFont GrosseSchrift(double punkte) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setWeight(QFont::Black);
    return f;
}

}  // namespace quorvel
