#pragma once
// Window geometry in twips, the unit of the layout: 15 twips are one logical pixel, and Qt
// scales logical pixels for high-density screens.

#include <QRect>

class QWidget;

namespace quorvel {

inline constexpr int kTwipsJePixel = 15;

int PixelAusTwips(int twips);

// Places the widget and keeps its twips, so that reading them back gives what was set and not
// the rounded pixels.
void TwipsLegen(QWidget* w, const QRect& twips);
inline void TwipsLegen(QWidget* w, int links, int oben, int breite, int höhe) {
    TwipsLegen(w, QRect(links, oben, breite, höhe));
}
QRect TwipsVon(const QWidget* w);

void TwipsLinksSetzen(QWidget* w, int links);
void TwipsObenSetzen(QWidget* w, int oben);
void TwipsBreiteSetzen(QWidget* w, int breite);
void TwipsHöheSetzen(QWidget* w, int höhe);

}  // namespace quorvel
