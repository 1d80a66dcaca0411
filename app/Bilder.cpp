#include "app/Bilder.h"

namespace quorvel {

QIcon BildSymbol(const QString& name) {
    return QIcon(QStringLiteral(":/bilder/") + name + QStringLiteral(".png"));
}

QPixmap Bild(const QString& name, QSize logisch, qreal pixelVerhältnis) {
    // QIcon picks the @2x file on its own where the ratio asks for it.
    return BildSymbol(name).pixmap(logisch, pixelVerhältnis);
}

QIcon Programmsymbol() {
    QIcon symbol;
    for (const int größe : {16, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/bilder/symbol-%1.png").arg(größe), QSize(größe, größe));
    return symbol;
}

}  // namespace quorvel
