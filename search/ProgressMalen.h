#pragma once
// The progress box of a search: a picture box whose drawing persists, drawn in pixels.

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace quorvel {

class Fortschrittsfeld : public QWidget {
    Q_OBJECT
public:
    explicit Fortschrittsfeld(QWidget* parent = nullptr);

    // The inner area in logical pixels, the box's own scale.
    QSize Innen() const;
    // What has been drawn so far; it outlives being covered and uncovered.
    const QImage& Zeichnung() const { return zeichnung_; }
    QImage& Leinwand();

    void FlachSetzen(bool flach);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage zeichnung_;
    bool flach_ = false;
};

// Flat look, persistent drawing, the pixel as unit.
void PicBoxAnpassen(Fortschrittsfeld& pic);

// The bar for `prozent` (clamped to 0..100) with the bold centred text "N %".
void ProgressMalen(Fortschrittsfeld& pic, std::int16_t prozent);

}  // namespace quorvel
