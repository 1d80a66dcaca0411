/*
 * Shows the rows of its own ErgebnisModell in a flat tree view, paints grid lines over them and
 * copies the selection as text. Each model reset comes back to WortspalteAnpassen, which refits
 * column 0 to the new rows. ListViewAussehen and ListViewSpalten set a list up from outside; the
 * second also hands over the lower bound that later refits keep to.
 */
#include "results/ErgebnisListe.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "app/QtText.h"
#include "app/Twips.h"

namespace quorvel {

ErgebnisListe::ErgebnisListe(QWidget* parent) : QTreeView(parent), modell_(new ErgebnisModell(this)) {
    setModel(modell_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Every row has one line of text; the view need not measure thousands of rows.
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Until ListViewSpalten sets another bound, the header's default width is the least the word
    // column gets.
    wortMindestbreite_ = header()->defaultSectionSize();
    // Every fill resets the model.
    connect(modell_, &QAbstractItemModel::modelReset, this, [this] { WortspalteAnpassen(); });
}

void ErgebnisListe::WortspalteMindestbreiteSetzen(int mindestPixel) {
    wortMindestbreite_ = mindestPixel;
    WortspalteAnpassen();
}

// All rows are compared by text advance alone, and the delegate's costlier size hint is asked for
// once. With no rows the needed width stays 0 and the minimum applies.
void ErgebnisListe::WortspalteAnpassen() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QFontMetrics maße(option.font);
    // The widest text by its advance; the delegate adds the cell's margins to that one row.
    int breitesteZeile = -1;
    // Starting below 0 lets a row with empty text, advance 0, still be picked.
    int breitesterText = -1;
    for (int r = 0; r < modell_->rowCount(); ++r) {
        const int breite = maße.horizontalAdvance(modell_->data(modell_->index(r, 0)).toString());
        if (breite > breitesterText) breitesterText = breite, breitesteZeile = r;
    }
    int nötig = 0;
    if (breitesteZeile >= 0) nötig = itemDelegate()->sizeHint(option, modell_->index(breitesteZeile, 0)).width();
    setColumnWidth(0, std::max(wortMindestbreite_, nötig));
}

void ErgebnisListe::GitterlinienSetzen(bool an) {
    gitterlinien_ = an;
    viewport()->update();
}

void ErgebnisListe::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The base class paints first, so the lines lie on top of the row's background and selection.
    QTreeView::drawRow(painter, option, index);
    if (!gitterlinien_) return;
    painter->save();
    painter->setPen(palette().color(QPalette::Midlight).darker(115));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    for (int s = 0; s < header()->count(); ++s) {
        // The line takes the column's own last pixel: a column at 100, 80 wide, gets it at 179.
        const int x = columnViewportPosition(s) + columnWidth(s) - 1;
        painter->drawLine(x, r.top(), x, r.bottom());
    }
    painter->restore();
}

QString ErgebnisListe::AuswahlAlsText() const {
    if (!selectionModel()) return {};
    // selectedRows promises no list order, hence the sort. The cells come from the table, not from
    // data(), so a text longer than the display limit is copied whole.
    QModelIndexList reihen = selectionModel()->selectedRows();
    std::sort(reihen.begin(), reihen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex& i : reihen) {
        const Zeile z = modell_->Tabelle().Zeilen(static_cast<std::size_t>(i.row()));
        for (std::size_t s = 0; s < z.size(); ++s) {
            if (s > 0) text += QLatin1Char('\t');
            text += AlsQString(z[s]);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void ErgebnisListe::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        const QString text = AuswahlAlsText();
        // Without a selection the clipboard keeps its content. The event ends here either way,
        // because the base class would copy the current cell's text.
        if (!text.isEmpty()) QApplication::clipboard()->setText(text);
        e->accept();
        return;
    }
    QTreeView::keyPressEvent(e);
}

void ListViewAussehen(ErgebnisListe& liste) {
    liste.setSelectionBehavior(QAbstractItemView::SelectRows);
    liste.setAllColumnsShowFocus(true);
    liste.GitterlinienSetzen(true);
    // The inactive selection wears the colours of the active one.
    QPalette p = liste.palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    liste.setPalette(p);
    liste.setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste.setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste.setSortingEnabled(false);
    // Switching the list's own sorting off also makes its header unclickable; the header click
    // is ours.
    liste.header()->setSectionsClickable(true);
}

void ListViewSpalten(ErgebnisListe& liste) {
    for (int s = 0; s < kSpaltenAnzahl; ++s) {
        const double w = TwipsVon(&liste).width();
        // Rounding comes before the division: 5049.6 twips less 50 become 5000, so 1000 per
        // column. The integer division drops any remainder.
        const int breite = static_cast<int>(std::nearbyint(w - 50)) / 5;
        liste.setColumnWidth(s, PixelAusTwips(breite));
        // Without this the next reset would fit column 0 to the old bound again.
        if (s == static_cast<int>(Spalte::Wort)) liste.WortspalteMindestbreiteSetzen(PixelAusTwips(breite));
    }
}

void ListeZeilenLöschen(ErgebnisListe& liste) {
    // Going through Ersetzen makes the clearing a model reset, which also brings the word column
    // back to its minimum.
    liste.Modell().Ersetzen([](ErgebnisTabelle& t) { ListeZeilenLöschen(t); });
}

}  // namespace quorvel
