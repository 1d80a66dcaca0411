/*
 * Keeps each widget's exact twips in a dynamic property beside its rounded pixel geometry. The
 * setters read the stored rectangle, change one value and place the widget again, so rounding does
 * not add up over repeated changes.
 */
#include "app/Twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace quorvel {

namespace {
constexpr const char* kEigenschaft = "quorvelTwips";
}

int PixelAusTwips(int twips) {
    // 100 twips are 6.67 pixels and become 7.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsJePixel));
}

void TwipsLegen(QWidget* w, const QRect& t) {
    w->setProperty(kEigenschaft, t);
    w->setGeometry(PixelAusTwips(t.x()), PixelAusTwips(t.y()), PixelAusTwips(t.width()), PixelAusTwips(t.height()));
}

QRect TwipsVon(const QWidget* w) {
    const QVariant v = w->property(kEigenschaft);
    // A widget never placed in twips has no property, so its pixels are scaled up.
    if (v.isValid()) return v.toRect();
    const QRect g = w->geometry();
    return QRect(g.x() * kTwipsJePixel, g.y() * kTwipsJePixel, g.width() * kTwipsJePixel, g.height() * kTwipsJePixel);
}

void TwipsLinksSetzen(QWidget* w, int links) {
    QRect t = TwipsVon(w);
    // moveLeft keeps the width, which setLeft would change.
    t.moveLeft(links);
    TwipsLegen(w, t);
}

void TwipsObenSetzen(QWidget* w, int oben) {
    QRect t = TwipsVon(w);
    t.moveTop(oben);
    TwipsLegen(w, t);
}

void TwipsBreiteSetzen(QWidget* w, int breite) {
    QRect t = TwipsVon(w);
    t.setWidth(breite);
    TwipsLegen(w, t);
}

void TwipsHöheSetzen(QWidget* w, int höhe) {
    QRect t = TwipsVon(w);
    t.setHeight(höhe);
    TwipsLegen(w, t);
}

}  // namespace quorvel
