// quorvel-bilder: draws the program's pictures (icon, banner, button pictures, the About
// window's wood, tiles and logo) as PNG files, each once and at twice its size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Malen = std::function<void(QPainter&)>;

// Sizes the font in pixels, not points, so the text keeps its proportion to the picture whatever
// the screen's resolution. The size is rounded and held at 1 or more, because Qt rejects a pixel
// size of 0.
QFont Schrift(double pixel, QFont::Weight gewicht = QFont::Bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    f.setWeight(gewicht);
    return f;
}

// A letter tile: cream face, darker rim, the letter in the middle and its value at the bottom right.
void Stein(QPainter& p, const QRectF& r, const QString& buchstabe, const QString& wert) {
    // Saved here and restored at the end, so callers such as Lupe keep their own pen, brush, font
    // and clip.
    p.save();
    const double rund = r.width() * 0.14;
    // The shadow is drawn first, under the face, and sticks out of r by 4 % of the width and 5 %
    // of the height. Callers must leave room for it: a 40 by 39 tile at (2, 1) reaches to about
    // 43.6 by 42 in the 45 by 43 picture.
    QRectF schatten = r.translated(r.width() * 0.04, r.height() * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(schatten, rund, rund);
    QLinearGradient fläche(r.topLeft(), r.bottomRight());
    fläche.setColorAt(0, QColor(0xFB, 0xEE, 0xC8));
    fläche.setColorAt(1, QColor(0xE2, 0xC2, 0x84));
    p.setBrush(fläche);
    p.setPen(QPen(QColor(0x9A, 0x74, 0x3C), std::max(1.0, r.width() * 0.035)));
    p.drawRoundedRect(r, rund, rund);
    p.setPen(QColor(0x2B, 0x1D, 0x0E));
    p.setFont(Schrift(r.height() * 0.62));
    // Taking 14 % off the right side moves the centred letter 7 % to the left, and both vertical
    // shifts lift it by 6 %, which leaves the corner to the value.
    p.drawText(r.adjusted(0, -r.height() * 0.06, -r.width() * 0.14, -r.height() * 0.06), Qt::AlignCenter, buchstabe);
    if (!wert.isEmpty()) {
        p.setFont(Schrift(r.height() * 0.22));
        p.drawText(r.adjusted(0, 0, -r.width() * 0.09, -r.height() * 0.05), Qt::AlignRight | Qt::AlignBottom, wert);
    }
    p.restore();
}

// Smooth noise between 0 and 1: the four whole-numbered corners around the point get fixed
// pseudo-random values, which are blended by distance. The same coordinates give the same value on
// every run, so the pictures can be reproduced.
double Rauschen(double x, double y) {
    auto zufall = [](int i, int j) {
        // Done in unsigned arithmetic because overflow there wraps by definition; with int it
        // would be undefined.
        unsigned h = static_cast<unsigned>(i) * 374761393u + static_cast<unsigned>(j) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
    };
    // Floor, not a plain cast, so that negative coordinates also get the corner below them and u
    // and v stay from 0 up to 1.
    const int i = static_cast<int>(std::floor(x));
    const int j = static_cast<int>(std::floor(y));
    const double u = x - i, v = y - j;
    // Eases the blend so its slope is 0 at the corners and no creases show between cells; u = 0.25
    // becomes 0.15625.
    const double su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
    const double a = zufall(i, j), b = zufall(i + 1, j), c = zufall(i, j + 1), d = zufall(i + 1, j + 1);
    return (a + (b - a) * su) * (1 - sv) + (c + (d - c) * su) * sv;
}

// Adds four layers of noise, each twice as fine and half as strong as the one before. The weights
// 0.5, 0.25, 0.125 and 0.0625 sum to 0.9375, which is the upper limit of the result.
double Wolke(double x, double y) {
    double summe = 0, stärke = 0.5;
    for (int o = 0; o < 4; ++o, x *= 2, y *= 2, stärke /= 2)
        summe += Rauschen(x, y) * stärke;
    return summe;
}

// Wood grain running across: bands bent by noise, with fine streaks.
void Holz(QImage& bild, double maßstab) {
    const QColor hell(0xD2, 0xA1, 0x67), dunkel(0x8E, 0x5B, 0x2E);
    for (int y = 0; y < bild.height(); ++y) {
        // Writes whole QRgb values into the row, so the image must have a 32-bit format; main
        // passes Format_RGB32.
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            // Working in logical coordinates gives both sizes the same grain: pixel 100 at double
            // size samples the same spot as pixel 50 at single size.
            const double lx = x / maßstab, ly = y / maßstab;
            const double biegung = Wolke(lx / 90.0, ly / 40.0) * 9.0;
            // The sine repeats when its bracket grows by 2, so with an even bend the dark bands
            // lie 15 logical pixels apart.
            const double ring = std::sin((ly / 7.5 + biegung) * 3.14159);
            const double faser = Rauschen(lx / 2.5, ly * 1.6) * 0.25;
            // The sum runs from 0.03 to 0.98, so the clamp is a guard for changed weights. At t =
            // 0 the mix is hell, at t = 1 dunkel; halfway, red is 176, between 210 and 142.
            double t = 0.5 + 0.35 * ring + faser - 0.12;
            t = std::clamp(t, 0.0, 1.0);
            const auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
            zeile[x] =
                qRgb(mix(hell.red(), dunkel.red()), mix(hell.green(), dunkel.green()), mix(hell.blue(), dunkel.blue()));
        }
    }
}

void Banner(QPainter& p) {
    const QRectF r(0, 0, 713, 73);
    QLinearGradient grund(r.topLeft(), r.bottomLeft());
    grund.setColorAt(0, QColor(0x1E, 0x6B, 0x3A));
    grund.setColorAt(1, QColor(0x0E, 0x45, 0x24));
    p.fillRect(r, grund);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // 18.25 is a quarter of the banner's height of 73, so the faint grid is four squares high.
    for (double x = 0; x <= r.width(); x += 18.25)
        p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
    for (double y = 0.5; y <= r.height(); y += 18.25)
        p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    const QString wort = QStringLiteral("QUORVEL");
    // One value for each letter of wort, in the same order; the loop indexes both with i, so they
    // must stay equally long.
    const QString werte[] = {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                             QStringLiteral("6"),  QStringLiteral("1"), QStringLiteral("2")};
    for (int i = 0; i < wort.size(); ++i)
        Stein(p, QRectF(12 + i * 54, 10, 50, 50), wort.mid(i, 1), werte[i]);
    p.setPen(QColor(0xF6, 0xE7, 0xB0));
    p.setFont(Schrift(30));
    // The title ends left of the two banner buttons (Brett, ?) so neither covers it.
    p.drawText(QRectF(350, 4, 282, 42), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Wortfinder"));
    p.setPen(QColor(255, 255, 255, 215));
    p.setFont(Schrift(13, QFont::Normal));
    p.drawText(QRectF(380, 44, 325, 22), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Die besten Wörter für Ihre Buchstaben"));
}

// A magnifying glass with a letter tile seen through it.
void Lupe(QPainter& p, const QPointF& mitte, double radius) {
    // Layers from back to front: handle, glass, tile, then gloss and rim. The order matters
    // because the rim has to cover the inner end of the handle and the gloss has to lie on the
    // tile.
    p.save();
    p.setPen(QPen(QColor(0x4A, 0x30, 0x18), radius * 0.34, Qt::SolidLine, Qt::RoundCap));
    // 0.7071 is the sine and cosine of 45 degrees, so the handle runs diagonally down to the
    // right. With radius 31 it ends about 48 right of and below the centre.
    const double w = 0.7071 * radius;
    p.drawLine(mitte + QPointF(w * 1.1, w * 1.1), mitte + QPointF(w * 2.2, w * 2.2));
    QPainterPath glas;
    glas.addEllipse(mitte, radius, radius);
    p.setClipPath(glas);
    p.fillPath(glas, QColor(0xE4, 0xF1, 0xF8));
    const double seite = radius * 1.25;
    Stein(p, QRectF(mitte.x() - seite / 2, mitte.y() - seite / 2, seite, seite), QStringLiteral("W"),
          QStringLiteral("3"));
    // The rim's pen straddles the circle, so with the clip still on, its outer half would be cut
    // away.
    p.setClipping(false);
    QRadialGradient glanz(mitte - QPointF(radius * 0.45, radius * 0.45), radius * 0.9);
    glanz.setColorAt(0, QColor(255, 255, 255, 150));
    glanz.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glanz);
    p.setPen(QPen(QColor(0x3A, 0x3F, 0x4A), radius * 0.16));
    p.drawEllipse(mitte, radius, radius);
    p.restore();
}

void Suchen(QPainter& p) {
    Lupe(p, QPointF(50, 42), 31);
    p.setPen(QColor(0x17, 0x3B, 0x6B));
    p.setFont(Schrift(40));
    p.drawText(QRectF(110, 0, 187, 97), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Suchen"));
}

void Stop(QPainter& p) {
    QPainterPath achteck;
    const QPointF mitte(56, 48.5);
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat edges at top, bottom and sides instead of corners;
        // the first corner lies at about (93, 63.8).
        const double winkel = (22.5 + 45.0 * i) * 3.14159265 / 180.0;
        const QPointF ecke = mitte + QPointF(std::cos(winkel), std::sin(winkel)) * 40.0;
        if (i == 0)
            achteck.moveTo(ecke);
        else
            achteck.lineTo(ecke);
    }
    achteck.closeSubpath();
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(QColor(0xC8, 0x10, 0x1E));
    p.drawPath(achteck);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Centred on the octagon: 32 + 48 / 2 is 56 and 42 + 13 / 2 is 48.5.
    p.drawRoundedRect(QRectF(32, 42, 48, 13), 3, 3);
    p.setPen(QColor(0x8C, 0x0B, 0x14));
    p.setFont(Schrift(40));
    p.drawText(QRectF(112, 0, 185, 97), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Stopp"));
}

void Donate(QPainter& p) {
    const QString wort = QStringLiteral("DONATE");
    const QString werte[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                             QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    // The last tile ends at 3 + 5 * 47 + 44 = 282, which leaves 3 of the 285 for its shadow.
    for (int i = 0; i < wort.size(); ++i)
        Stein(p, QRectF(3 + i * 47, 7, 44, 46), wort.mid(i, 1), werte[i]);
}

void Logo(QPainter& p) {
    QPainterPath schild;
    schild.moveTo(6, 4);
    schild.lineTo(54, 4);
    schild.lineTo(54, 50);
    schild.quadTo(54, 72, 30, 83);
    schild.quadTo(6, 72, 6, 50);
    schild.closeSubpath();
    QLinearGradient blau(0, 0, 60, 87);
    blau.setColorAt(0, QColor(0x23, 0x3C, 0x7A));
    blau.setColorAt(1, QColor(0x0F, 0x1C, 0x40));
    p.setBrush(blau);
    p.setPen(QPen(QColor(0xE8, 0xC1, 0x5A), 2.5));
    p.drawPath(schild);
    QPainterPath v;
    v.moveTo(15, 18);
    v.lineTo(23, 18);
    v.lineTo(30, 48);
    v.lineTo(37, 18);
    v.lineTo(45, 18);
    v.lineTo(33, 60);
    v.lineTo(27, 60);
    v.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xC1, 0x5A));
    p.drawPath(v);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(21 + i * 9, 69 - (i == 1 ? 2 : 0)), 2, 2);
}

bool Speichern(const QString& ordner, const QString& name, QSize größe, double maßstab, const Malen& malen,
               bool durchsichtig = true) {
    QImage bild(größe * maßstab, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
    bild.fill(durchsichtig ? Qt::transparent : Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(maßstab, maßstab);
    malen(p);
    p.end();
    const QString datei =
        ordner + QLatin1Char('/') + name + (maßstab > 1 ? QStringLiteral("@2x") : QString()) + QStringLiteral(".png");
    if (bild.save(datei, "PNG")) return true;
    std::fprintf(stderr, "quorvel-bilder: cannot write %s\n", qPrintable(datei));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication, which picks its platform when constructed. The offscreen
    // platform needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quorvel-bilder FOLDER\n", stderr);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ordner)) return 1;

    // The &= evaluates its right side even after a failure, so one unwritable file does not stop
    // the rest, but the exit code becomes 1.
    bool gut = true;
    for (const int größe : {16, 32, 48, 64, 128, 256}) {
        // At 16 pixels the value would be about 3 pixels high, so the smallest icon goes without
        // it.
        const QString wert = größe >= 32 ? QStringLiteral("10") : QString();
        gut &= Speichern(ordner, QStringLiteral("symbol-%1").arg(größe), QSize(größe, größe), 1, [&](QPainter& p) {
            // One margin is left at the top and left, two at the right and bottom, where the
            // shadow falls. At 256 the tile runs from 10.24 to 235.52.
            const double rand = größe * 0.04;
            Stein(p, QRectF(rand, rand, größe - 3 * rand, größe - 3 * rand), QStringLiteral("Q"), wert);
        });
    }
    for (const double maßstab : {1.0, 2.0}) {
        gut &= Speichern(ordner, QStringLiteral("banner"), QSize(713, 73), maßstab, Banner, false);
        gut &= Speichern(ordner, QStringLiteral("suchen"), QSize(297, 97), maßstab, Suchen);
        gut &= Speichern(ordner, QStringLiteral("stop"), QSize(297, 97), maßstab, Stop);
        gut &= Speichern(ordner, QStringLiteral("stein"), QSize(45, 43), maßstab, [](QPainter& p) {
            Stein(p, QRectF(2, 1, 40, 39), QStringLiteral("Q"), QStringLiteral("10"));
        });
        gut &= Speichern(ordner, QStringLiteral("donate"), QSize(285, 62), maßstab, Donate);
        gut &= Speichern(ordner, QStringLiteral("logo"), QSize(60, 87), maßstab, Logo);

        // Holz sets pixels directly and needs no painter, so this picture bypasses Speichern and
        // repeats its naming.
        QImage holz(QSize(300, 276) * maßstab, QImage::Format_RGB32);
        Holz(holz, maßstab);
        const QString datei = ordner + QStringLiteral("/holz") + (maßstab > 1 ? QStringLiteral("@2x") : QString()) +
                              QStringLiteral(".png");
        gut &= holz.save(datei, "PNG");
    }
    return gut ? 0 : 1;
}
