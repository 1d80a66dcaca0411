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

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ErgebnisModell* modell_;
    bool gitterlinien_ = false;
};

// The look both lists share: whole-row selection and grid lines, the selection shown without
// the focus, no editing in place, no sorting by the list itself.
void ListViewAussehen(ErgebnisListe& liste);

// The five column headers, each a fifth of the list's width less 50 twips.
void ListViewSpalten(ErgebnisListe& liste);

// Every row goes; the headers stay.
void ListeZeilenLöschen(ErgebnisListe& liste);

}  // namespace quorvel
