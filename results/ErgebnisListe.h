#pragma once
// A report-style result list: a header row with the five columns, one row per word.

#include <QTreeView>

#include "results/ErgebnisModell.h"

namespace quorvel {

class ErgebnisListe : public QTreeView {
    Q_OBJECT
public:
    explicit ErgebnisListe(QWidget* parent = nullptr);

    ErgebnisModell& Modell() { return *modell_; }
    const ErgebnisModell& Modell() const { return *modell_; }

    void GitterlinienSetzen(bool an);
    bool Gitterlinien() const { return gitterlinien_; }

    // The selected rows as lines of tab-separated cells, in list order.
    QString AuswahlAlsText() const;

    // The word column after each fill: as wide as its widest shown word, never narrower than
    // `mindestPixel`. The other columns keep their widths.
    void WortspalteMindestbreiteSetzen(int mindestPixel);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void WortspalteAnpassen();

    ErgebnisModell* modell_;
    bool gitterlinien_ = false;
    int wortMindestbreite_ = 0;
};

// The look both lists share: whole-row selection and grid lines, the selection shown without
// the focus, no editing in place, no sorting by the list itself.
void ListViewAussehen(ErgebnisListe& liste);

// The five column headers, each a fifth of the list's width less 50 twips; the word column
// grows past that when its words need it.
void ListViewSpalten(ErgebnisListe& liste);

// Every row goes; the headers stay.
void ListeZeilenLöschen(ErgebnisListe& liste);

}  // namespace quorvel
