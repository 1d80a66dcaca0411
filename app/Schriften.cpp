#include "app/Schriften.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Pixels of a point size on the 96-dpi grid the twips layout is drawn on.
constexpr double kPixelJePunkt = 96.0 / 72.0;

struct Ersatz {
    const char* familie;
    // Pixels of the stand-in for each pixel of the original: its letters are wider, and its
    // lines taller, than the boxes made for the original allow at the same size.
    double maßstab;
};

// Without MS Sans Serif: DejaVu Sans Condensed at 10 px for the 11 px of 8.25 pt, or plain
// DejaVu Sans at 9 px; at those sizes every caption of both windows fits its box.
constexpr Ersatz kErsatz[] = {{"DejaVu Sans Condensed", 10.0 / 11.0}, {"DejaVu Sans", 9.0 / 11.0}};

}  // namespace

QFont SansSerif(double punkte, bool fett) {
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setBold(fett);
    for (const char* original : {"MS Sans Serif", "Microsoft Sans Serif"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(original))) continue;
        f.setFamily(QString::fromLatin1(original));
        f.setPointSizeF(punkte);
        return f;
    }
    // The stand-in is sized in pixels, as the boxes are, so a screen's dpi cannot push a
    // caption out of its box.
    const Ersatz* e = &kErsatz[0];
    for (const Ersatz& kandidat : kErsatz)
        if (QFontDatabase::hasFamily(QString::fromLatin1(kandidat.familie))) {
            e = &kandidat;
            break;
        }
    f.setFamily(QString::fromLatin1(e->familie));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * kPixelJePunkt * e->maßstab))));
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
