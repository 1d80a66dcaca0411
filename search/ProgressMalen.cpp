/*
 * Draws the progress bar into an image the widget keeps, and copies that image to the screen on
 * each paint event. ProgressMalen fetches the image through Leinwand, which replaces it when size
 * or pixel ratio no longer fit, draws over it and requests a repaint; paintEvent then adds the
 * frame around it. Coordinates stay logical because the image carries the device pixel ratio.
 */
#include "search/ProgressMalen.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace quorvel {

namespace {
constexpr int kRand = 1;

// Rounds before halving with truncation: 5.5 becomes 6 and then 3, while 7 also gives 3.
int HalbGerundet(double x) {
    return static_cast<int>(std::nearbyint(x)) / 2;
}
}  // namespace

Fortschrittsfeld::Fortschrittsfeld(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent must cover both frame and interior.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Fortschrittsfeld::Innen() const {
    return (size() - QSize(2 * kRand, 2 * kRand)).expandedTo(QSize(0, 0));
}

QImage& Fortschrittsfeld::Leinwand() {
    const qreal dpr = devicePixelRatioF();
    const QSize nötig = Innen() * dpr;
    if (zeichnung_.size() != nötig || zeichnung_.devicePixelRatio() != dpr) {
        QImage neu(nötig, QImage::Format_RGB32);
        neu.setDevicePixelRatio(dpr);
        neu.fill(palette().color(QPalette::Window));
        // The old drawing moves over at the top left; newly gained area keeps the window colour.
        if (!zeichnung_.isNull()) {
            QPainter p(&neu);
            p.drawImage(0, 0, zeichnung_);
        }
        zeichnung_ = std::move(neu);
    }
    return zeichnung_;
}

void Fortschrittsfeld::FlachSetzen(bool flach) {
    flach_ = flach;
    update();
}

void Fortschrittsfeld::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!zeichnung_.isNull()) Leinwand();
}

void Fortschrittsfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect außen = rect();
    if (flach_) {
        p.setPen(palette().color(QPalette::WindowText));
        // The outline extends one pixel past the given width and height, hence the reduction.
        p.drawRect(außen.adjusted(0, 0, -1, -1));
    } else {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(außen.topLeft(), außen.topRight());
        p.drawLine(außen.topLeft(), außen.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(außen.bottomLeft(), außen.bottomRight());
        p.drawLine(außen.topRight(), außen.bottomRight());
    }
    const QRect innen(kRand, kRand, Innen().width(), Innen().height());
    if (zeichnung_.isNull())
        p.fillRect(innen, palette().color(QPalette::Window));
    else
        p.drawImage(innen.topLeft(), zeichnung_);
}

void PicBoxAnpassen(Fortschrittsfeld& pic) {
    pic.FlachSetzen(true);
    pic.Leinwand();
}

void ProgressMalen(Fortschrittsfeld& pic, std::int16_t prozent) {
    QImage& bild = pic.Leinwand();
    QPainter p(&bild);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(pic.Innen())), pic.palette().color(QPalette::Window));

    // The clamp also keeps the colour in range, since red falls from 230 to 130 as the percentage
    // rises.
    if (prozent > 100) prozent = 100;
    if (prozent < 0) prozent = 0;
    const int sw = pic.Innen().width();
    const int sh = pic.Innen().height();

    // A filled box from (0, 0) to (sw * prozent / 100, sh), both corners included.
    const int rechts = static_cast<int>(std::nearbyint(sw * prozent / 100.0));
    const QColor farbe(230 - prozent, prozent + 30, prozent + 90);
    // With sw 200 and 25 percent, rechts is 50 and columns 0 to 50 are filled; 0 percent still
    // fills column 0.
    p.fillRect(QRect(0, 0, rechts + 1, sh + 1), farbe);

    QFont schrift = pic.font();
    schrift.setBold(true);
    p.setFont(schrift);
    const QString text = QString::number(prozent) + QStringLiteral(" %");
    const QFontMetricsF maß(schrift, &bild);
    const int x = HalbGerundet(sw) - HalbGerundet(maß.horizontalAdvance(text));
    const int y = HalbGerundet(sh) - HalbGerundet(maß.height());
    p.setPen(pic.palette().color(QPalette::WindowText));
    // The text is placed by its baseline, so the ascent is added to the top edge y.
    p.drawText(QPointF(x, y + maß.ascent()), text);
    p.end();
    pic.update();
}

}  // namespace quorvel
