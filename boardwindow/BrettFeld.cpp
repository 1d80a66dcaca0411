/*
 * Draws the board and turns keys and clicks into edits of eingabe_. Edits go through Ändern, which
 * repaints and reports a changed position to the owner's callback. The preview move and the
 * outlined words are set from outside and lie over the board without being part of it. Painting
 * and hit testing both take their geometry from Vermessen, so a click lands on the square that is
 * seen there.
 */
#include "boardwindow/BrettFeld.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/QtText.h"
#include "board/Buchstaben.h"
#include "board/Praemien.h"
#include "board/Zuggenerator.h"
#include "data/Windows1252.h"

namespace quorvel {

namespace {

constexpr int kFelder = Brett::kGröße;
// Label band above and left of the grid, and the margin right and below, in squares.
constexpr double kBeschriftung = 0.7;
// Vermessen counts this and the label band as fractions of a square, so they grow with the board.
constexpr double kRand = 0.25;

struct Farben {
    QColor fläche, füllung, schrift;
};

Farben PrämienFarben(Prämie p) {
    switch (p) {
        case Prämie::WortDreifach:
            return {QColor(0xc6, 0x3a, 0x32), QColor(0xc6, 0x3a, 0x32), Qt::white};
        case Prämie::WortDoppelt:
            return {QColor(0xf2, 0xa7, 0xa1), QColor(0xf2, 0xa7, 0xa1), QColor(0x5a, 0x1a, 0x16)};
        case Prämie::BuchstabeDreifach:
            return {QColor(0x2f, 0x6f, 0xb8), QColor(0x2f, 0x6f, 0xb8), Qt::white};
        case Prämie::BuchstabeDoppelt:
            return {QColor(0xa4, 0xd2, 0xec), QColor(0xa4, 0xd2, 0xec), QColor(0x12, 0x3a, 0x5a)};
        case Prämie::Keine:
            break;
    }
    // Reached for a square without a premium, which gets the plain board colour.
    return {QColor(0xdc, 0xe4, 0xcf), QColor(0xdc, 0xe4, 0xcf), Qt::black};
}

QString PrämienText(Prämie p) {
    switch (p) {
        case Prämie::WortDreifach:
            return QStringLiteral("3× W");
        case Prämie::WortDoppelt:
            return QStringLiteral("2× W");
        case Prämie::BuchstabeDreifach:
            return QStringLiteral("3× B");
        case Prämie::BuchstabeDoppelt:
            return QStringLiteral("2× B");
        case Prämie::Keine:
            break;
    }
    return {};
}

// Ten corners 36 degrees apart, alternating between the outer and the inner radius. The first is
// at -90 degrees, which points up because y grows downwards.
QPainterPath Stern(const QPointF& mitte, double außen) {
    QPainterPath pfad;
    const double innen = außen * 0.42;
    for (int i = 0; i < 10; ++i) {
        const double winkel = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? außen : innen;
        const QPointF punkt(mitte.x() + r * std::cos(winkel), mitte.y() + r * std::sin(winkel));
        if (i == 0)
            pfad.moveTo(punkt);
        else
            pfad.lineTo(punkt);
    }
    pfad.closeSubpath();
    return pfad;
}

QFont Schrift(const QFont& basis, double pixel, bool fett) {
    QFont f = basis;
    // Qt wants a pixel size above 0, and a very small square could round to 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    f.setBold(fett);
    return f;
}

}  // namespace

BrettFeld::BrettFeld(const BuchstabenWerte& werte, QWidget* parent) : QWidget(parent), werte_(werte) {
    // Keys reach the widget only with the focus, which it takes by Tab as well as by click.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(QStringLiteral(
        "Klick auf ein Feld setzt den Cursor, ein zweiter Klick wechselt die Richtung (waagerecht/senkrecht).\n"
        "Buchstabe: Stein legen; Umschalt+Buchstabe: Blanko für diesen Buchstaben.\n"
        "Rücktaste: Stein davor entfernen; Entf: Feld leeren; Pfeiltasten: Cursor bewegen; Strg+Z: rückgängig."));
}

QSize BrettFeld::sizeHint() const {
    return {600, 600};
}

QSize BrettFeld::minimumSizeHint() const {
    return {260, 260};
}

// The way for input to change eingabe_. It repaints each time, since a moved cursor also shows,
// but calls back only when the tiles differ afterwards.
void BrettFeld::Ändern(const std::function<void(BrettEingabe&)>& änderung) {
    // A copy, because the edit changes the position in place and there would be nothing left to
    // compare with.
    const Brett vorher = eingabe_.Stellung();
    änderung(eingabe_);
    update();
    if (!(eingabe_.Stellung() == vorher) && beiÄnderung_) beiÄnderung_();
}

// An empty value removes the preview. An edit in Ändern leaves the old one standing, so the owner
// has to replace or clear it when the board changes.
void BrettFeld::VorschauSetzen(std::optional<Zug> zug) {
    vorschau_ = std::move(zug);
    update();
}

// Replaces the earlier outlines; an empty list removes them.
void BrettFeld::UngültigeSetzen(std::vector<BrettWort> wörter) {
    ungültige_ = std::move(wörter);
    update();
}

// Measures in whole device pixels and divides by the scale at the end, so that grid lines stay
// sharp on scaled screens. If kFelder is 15, a 640 by 640 widget at scale 1 has 15.95 squares'
// worth of length: squares of 40, a label band of 28, and the grid starting at 29.
BrettFeld::Maße BrettFeld::Vermessen() const {
    const double dpr = devicePixelRatioF();
    const double breite = width() * dpr;
    const double höhe = height() * dpr;
    const double gesamt = kFelder + kBeschriftung + kRand;
    // The lower bound keeps the square size above 0, by which FeldAn divides. In a tiny widget the
    // board then runs over the edge.
    const double feldPx = std::max(4.0, std::floor(std::min(breite, höhe) / gesamt));
    const double randPx = std::round(feldPx * kBeschriftung);
    // Centres the whole drawing, labels and margin included, then steps over the label band to the
    // first square.
    const double x0 = std::round((breite - feldPx * gesamt) / 2 + randPx);
    const double y0 = std::round((höhe - feldPx * gesamt) / 2 + randPx);
    return {x0 / dpr, y0 / dpr, feldPx / dpr, randPx / dpr};
}

QRectF BrettFeld::FeldRechteck(int zeile, int spalte) const {
    const Maße m = Vermessen();
    return {m.x0 + spalte * m.feld, m.y0 + zeile * m.feld, m.feld, m.feld};
}

// Gives the column as x and the row as y, or -1 for both outside the grid.
QPoint BrettFeld::FeldAn(QPointF punkt) const {
    const Maße m = Vermessen();
    // floor, not a plain cast: a point 0.3 squares left of the grid must give -1, while a cast
    // would give 0 and hit the first column.
    const int s = static_cast<int>(std::floor((punkt.x() - m.x0) / m.feld));
    const int z = static_cast<int>(std::floor((punkt.y() - m.y0) / m.feld));
    if (z < 0 || z >= kFelder || s < 0 || s >= kFelder) return {-1, -1};
    return {s, z};
}

// Draws one tile inside r, with its own colours for a preview. It leaves pen, brush and font
// changed, so the caller must set its own afterwards.
void BrettFeld::SteinMalen(QPainter& p, const QRectF& r, std::uint8_t buchstabe, bool blank, bool vorschau) const {
    const double f = r.width();
    // 6 percent is left free on each side, so the colour of the square shows round the tile.
    const QRectF stein = r.adjusted(f * 0.06, f * 0.06, -f * 0.06, -f * 0.06);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(vorschau ? QColor(0xd8, 0x8a, 0x00) : QColor(0x9a, 0x7b, 0x4f), std::max(1.0, f * 0.04)));
    p.setBrush(vorschau ? QColor(0xff, 0xd8, 0x4d) : QColor(0xf7, 0xe9, 0xc0));
    p.drawRoundedRect(stein, f * 0.12, f * 0.12);

    const QString zeichen = AlsQString(std::string(1, static_cast<char>(buchstabe)));
    p.setPen(blank ? QColor(0xc0, 0x1f, 0x1f) : QColor(0x22, 0x1c, 0x12));
    p.setFont(Schrift(font(), f * 0.56, !blank));
    if (blank) {
        // A blank carries no points: its letter sits in the middle, in another colour.
        p.drawText(stein, Qt::AlignCenter, zeichen);
        return;
    }
    // Cutting 12 percent off the right moves the centre 6 percent left and makes room for the
    // points in the corner.
    p.drawText(stein.adjusted(0, 0, -f * 0.12, 0), Qt::AlignCenter, zeichen);
    p.setFont(Schrift(font(), f * 0.22, false));
    // Uses the function the move search scores with, so the tile shows the points that are
    // counted.
    p.drawText(stein.adjusted(0, 0, -f * 0.08, -f * 0.04), Qt::AlignRight | Qt::AlignBottom,
               QString::number(SteinPunkte(werte_, BuchstabenIndex(buchstabe))));
}

// Paints from the bottom up: labels, squares, tiles, preview, outlines, cursor. Each layer may
// cover the ones before it, so the order decides what stays visible.
void BrettFeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Maße m = Vermessen();
    const double f = m.feld;
    // One device pixel in the painter's units, the width of a grid line at any scale.
    const double linie = 1.0 / devicePixelRatioF();
    const Brett& brett = eingabe_.Stellung();

    // Row numbers and column letters.
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(Schrift(font(), f * 0.36, true));
    for (int i = 0; i < kFelder; ++i) {
        p.drawText(QRectF(m.x0 + i * f, m.y0 - m.rand, f, m.rand), Qt::AlignCenter, QString(QChar(u'A' + i)));
        p.drawText(QRectF(m.x0 - m.rand, m.y0 + i * f, m.rand - f * 0.1, f), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i + 1));
    }

    // The grid lines are the background showing between the squares.
    p.fillRect(QRectF(m.x0, m.y0, kFelder * f + linie, kFelder * f + linie), QColor(0x6e, 0x73, 0x66));
    const QFont prämienSchrift = Schrift(font(), f * 0.25, true);
    for (int z = 0; z < kFelder; ++z)
        for (int s = 0; s < kFelder; ++s) {
            // Leaves one device pixel free at the left and top. The lines at the far right and
            // bottom come from the background being that much larger than the grid.
            const QRectF r(m.x0 + s * f + linie, m.y0 + z * f + linie, f - linie, f - linie);
            const Prämie prämie = PrämieAn(z, s);
            const Farben farben = PrämienFarben(prämie);
            p.fillRect(r, farben.fläche);
            // The square's colour is already filled in, but its star or label would be hidden by
            // the tile.
            if (brett.An(z, s).buchstabe != 0) continue;
            // Tested before the premium, so the middle shows the star instead of a label, whatever
            // premium it has.
            if (z == kFelder / 2 && s == kFelder / 2) {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x5a, 0x1a, 0x16));
                p.drawPath(Stern(r.center(), f * 0.36));
                continue;
            }
            if (prämie == Prämie::Keine) continue;
            p.setPen(farben.schrift);
            p.setFont(prämienSchrift);
            p.drawText(r.adjusted(f * 0.04, 0, -f * 0.04, 0), Qt::AlignCenter | Qt::TextWordWrap, PrämienText(prämie));
        }

    for (int z = 0; z < kFelder; ++z)
        for (int s = 0; s < kFelder; ++s) {
            const Stein& stein = brett.An(z, s);
            if (stein.buchstabe != 0) SteinMalen(p, FeldRechteck(z, s), stein.buchstabe, stein.blank, false);
        }
    // These tiles are not in eingabe_, so they are drawn separately. The move lists just the tiles
    // it adds, not those already lying in its word.
    if (vorschau_)
        for (const GelegterStein& g : vorschau_->steine)
            SteinMalen(p, FeldRechteck(g.zeile, g.spalte), g.buchstabe, g.blank, true);

    // Words not in the list: a red outline round the whole word.
    p.setRenderHint(QPainter::Antialiasing, true);
    // Drawing a tile leaves its fill colour set, which would otherwise cover the outlined words.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xe0, 0x10, 0x10), std::max(2.0 * linie, f * 0.08)));
    for (const BrettWort& w : ungültige_) {
        // One byte is one letter and so one square: a word of 4 across gets a frame 4 squares wide
        // and 1 high.
        const int länge = static_cast<int>(w.wort.size());
        const QRectF anfang = FeldRechteck(w.zeile, w.spalte);
        const QRectF r(anfang.topLeft(), QSizeF(w.senkrecht ? f : länge * f, w.senkrecht ? länge * f : f));
        p.drawRoundedRect(r.adjusted(f * 0.05, f * 0.05, -f * 0.05, -f * 0.05), f * 0.15, f * 0.15);
    }

    // The cursor: a frame, and an arrow for its direction.
    const QRectF c = FeldRechteck(eingabe_.CursorZeile(), eingabe_.CursorSpalte());
    // Half transparent without the focus, to show that typing will not arrive here.
    const QColor blau = hasFocus() ? QColor(0x10, 0x5c, 0xd0) : QColor(0x10, 0x5c, 0xd0, 150);
    p.setPen(QPen(blau, std::max(2.0 * linie, f * 0.07)));
    p.drawRect(c.adjusted(f * 0.04, f * 0.04, -f * 0.04, -f * 0.04));
    QPainterPath pfeil;
    const QPointF mitte = c.center();
    // Half the width of the arrow's base. At a square of 50 this is 8, giving a triangle 16 wide
    // and 9.6 long with its tip 4 from the edge.
    const double a = f * 0.16;
    if (eingabe_.Senkrecht()) {
        const QPointF spitze(mitte.x(), c.bottom() - f * 0.08);
        pfeil.moveTo(spitze);
        pfeil.lineTo(spitze + QPointF(-a, -a * 1.2));
        pfeil.lineTo(spitze + QPointF(a, -a * 1.2));
    } else {
        const QPointF spitze(c.right() - f * 0.08, mitte.y());
        pfeil.moveTo(spitze);
        pfeil.lineTo(spitze + QPointF(-a * 1.2, -a));
        pfeil.lineTo(spitze + QPointF(-a * 1.2, a));
    }
    pfeil.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(blau);
    p.drawPath(pfeil);
}

// Handles the cursor and deleting keys by their code and the letters by the text they produce, so
// letters follow the keyboard layout.
void BrettFeld::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Left:
            Ändern([](BrettEingabe& b) { b.Bewegen(0, -1); });
            return;
        case Qt::Key_Right:
            Ändern([](BrettEingabe& b) { b.Bewegen(0, 1); });
            return;
        case Qt::Key_Up:
            Ändern([](BrettEingabe& b) { b.Bewegen(-1, 0); });
            return;
        case Qt::Key_Down:
            Ändern([](BrettEingabe& b) { b.Bewegen(1, 0); });
            return;
        case Qt::Key_Backspace:
            Ändern([](BrettEingabe& b) { b.Rückschritt(); });
            return;
        case Qt::Key_Delete:
            Ändern([](BrettEingabe& b) { b.Entfernen(); });
            return;
        default:
            break;
    }
    const QString text = e->text();
    // Other keys go to the base class, which lets them travel on to the parent. Letters with Ctrl
    // or Alt are among them, as they belong to shortcuts.
    if (text.size() != 1 || !text[0].isLetter() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QWidget::keyPressEvent(e);
        return;
    }
    const auto byte = ByteVonUnicode(text[0].unicode());
    // 0 stands for a character without a byte in Windows-1252. Upper and lower case give the same
    // tile.
    const std::uint8_t buchstabe = byte ? GrossZeichen(*byte) : 0;
    // Taken from the Shift key and not from the letter's case, so Caps Lock does not turn tiles
    // into blanks.
    const bool blank = e->modifiers() & Qt::ShiftModifier;
    bool gelegt = false;
    // The test for 0 comes first, as 0 means an empty square and must not be laid as a tile.
    Ändern([&](BrettEingabe& b) { gelegt = buchstabe != 0 && b.Tippen(buchstabe, blank); });
    if (!gelegt && beiHinweis_) beiHinweis_(QStringLiteral("Für „%1“ gibt es keinen Stein.").arg(text));
    // A refused letter counts as handled too, since the hint has answered it.
    e->accept();
}

void BrettFeld::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint feld = FeldAn(e->position());
    // FeldAn gives the column as x, while Klicken takes the row first. A click beside the grid
    // leaves the cursor alone and just brings the focus.
    if (feld.x() >= 0) Ändern([&](BrettEingabe& b) { b.Klicken(feld.y(), feld.x()); });
    setFocus(Qt::MouseFocusReason);
}

}  // namespace quorvel

namespace quorvel {

void BrettFeld::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a quick double click has already turned the cursor; the double
    // click itself must not turn it back.
    e->accept();
}

}  // namespace quorvel
