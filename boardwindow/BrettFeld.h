#pragma once
// The board as a widget: squares with their premiums, tiles with letter and points, the cursor
// with its direction, a move's tiles as a preview and the words not in the list outlined. The
// keys and clicks go to the typing state; the widget only draws what that state holds.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

// Hidden from moc, which cannot parse the non-ASCII names of the core headers.
#ifndef Q_MOC_RUN
#include "board/BrettEingabe.h"
#include "board/Stellungspruefung.h"
#include "board/Zug.h"
#include "data/BuchstabenWerte.h"
#endif

namespace quorvel {

class BrettFeld : public QWidget {
    Q_OBJECT
public:
    BrettFeld(const BuchstabenWerte& werte, QWidget* parent = nullptr);

    BrettEingabe& Eingabe() { return eingabe_; }
    const BrettEingabe& Eingabe() const { return eingabe_; }

    // Called after every change of the position (not after a cursor move).
    void BeiÄnderung(std::function<void()> tat) { beiÄnderung_ = std::move(tat); }
    // Called with a short text when a key is refused.
    void BeiHinweis(std::function<void(const QString&)> tat) { beiHinweis_ = std::move(tat); }

    // Runs a change of the typing state, then redraws and reports it.
    void Ändern(const std::function<void(BrettEingabe&)>& änderung);

    void VorschauSetzen(std::optional<Zug> zug);
    const std::optional<Zug>& Vorschau() const { return vorschau_; }
    void UngültigeSetzen(std::vector<BrettWort> wörter);
    const std::vector<BrettWort>& Ungültige() const { return ungültige_; }

    // The square under a point of the widget, or {-1, -1} outside the grid.
    QPoint FeldAn(QPointF punkt) const;
    // Where a square lies in the widget.
    QRectF FeldRechteck(int zeile, int spalte) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The grid in whole device pixels, so that every edge is sharp.
    struct Maße {
        double x0, y0, feld, rand;
    };
    Maße Vermessen() const;
    void SteinMalen(QPainter& p, const QRectF& r, std::uint8_t buchstabe, bool blank, bool vorschau) const;

    const BuchstabenWerte& werte_;
    BrettEingabe eingabe_;
    std::optional<Zug> vorschau_;
    std::vector<BrettWort> ungültige_;
    std::function<void()> beiÄnderung_;
    std::function<void(const QString&)> beiHinweis_;
};

}  // namespace quorvel
