// The progress box: clamping, colour, the filled part and the centred text.

#include <gtest/gtest.h>

#include <QApplication>

#include "search/ProgressMalen.h"

namespace quorvel::test {
namespace {

struct Kasten {
    Kasten() {
        // picProgress: 3135 x 375 twips.
        feld.resize(209, 25);
        PicBoxAnpassen(feld);
    }
    QImage Bei(std::int16_t prozent) {
        ProgressMalen(feld, prozent);
        return feld.Zeichnung().copy();
    }
    // The dark pixels: the text; bar and background are light.
    QRect Schrift(const QImage& bild) const {
        QRect r;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 60) r |= QRect(x, y, 1, 1);
        return r;
    }
    Fortschrittsfeld feld;
};

TEST(ProgressMalen, AusserhalbDesBereichsWieDieGrenze) {
    Kasten k;
    ASSERT_EQ(k.feld.devicePixelRatioF(), 1.0);
    EXPECT_EQ(k.Bei(150), k.Bei(100));
    EXPECT_EQ(k.Bei(-5), k.Bei(0));
    EXPECT_NE(k.Bei(0), k.Bei(100));
}

TEST(ProgressMalen, FarbeUndGefüllterTeil) {
    Kasten k;
    const int sw = k.feld.Innen().width();
    const int sh = k.feld.Innen().height();
    ASSERT_EQ(QSize(sw, sh), QSize(207, 23));
    const QColor hinten = k.feld.palette().color(QPalette::Window);
    struct Fall {
        std::int16_t prozent;
        QColor farbe;
    };
    for (const Fall f :
         {Fall{0, QColor(230, 30, 90)}, Fall{50, QColor(180, 80, 140)}, Fall{100, QColor(130, 130, 190)}}) {
        SCOPED_TRACE(f.prozent);
        const QImage bild = k.Bei(f.prozent);
        // The bar runs from 0 to sw * prozent / 100 (103.5 at 50 %), both ends drawn, over the
        // whole height.
        const int rechts = sw * f.prozent / 100;
        EXPECT_EQ(bild.pixelColor(0, 1), f.farbe);
        EXPECT_EQ(bild.pixelColor(std::min(rechts, sw - 1), sh - 1), f.farbe);
        if (rechts + 2 < sw) {
            EXPECT_EQ(bild.pixelColor(rechts + 2, 1), hinten);
        }
    }
}

TEST(ProgressMalen, TextFettUndMittig) {
    Kasten k;
    const QPointF mitte(k.feld.Innen().width() / 2.0, k.feld.Innen().height() / 2.0);
    for (const std::int16_t p : {0, 7, 50, 100}) {
        SCOPED_TRACE(p);
        const QRect schrift = k.Schrift(k.Bei(p));
        ASSERT_FALSE(schrift.isEmpty());
        EXPECT_NEAR(schrift.center().x() + 0.5, mitte.x(), 2.0);
        EXPECT_NEAR(schrift.center().y() + 0.5, mitte.y(), 3.0);
    }
    // "100 %" is wider than "7 %" and both stay centred: the text, not the bar, is centred.
    EXPECT_GT(k.Schrift(k.Bei(100)).width(), k.Schrift(k.Bei(7)).width());
}

TEST(ProgressMalen, ZeichnungBleibtBeimNeuZeichnen) {
    Kasten k;
    const QImage bild = k.Bei(42);
    k.feld.show();
    k.feld.repaint();
    k.feld.hide();
    k.feld.show();
    EXPECT_EQ(k.feld.Zeichnung(), bild);
    EXPECT_EQ(k.feld.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(1, 1, 207, 23),
              bild.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace quorvel::test
