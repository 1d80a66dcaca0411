/*
 * Holds the found moves and the rack they were searched with, and serves them to the view as a
 * read-only table. Setzen replaces both together; cell texts are not stored but made by Zelle when
 * the view asks or when sort needs keys. A row number is an index into züge_, so it is good only
 * until the next sort or reset. sort reorders the moves themselves and carries the view's
 * persistent indexes along.
 */
#include "boardwindow/ZugModell.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>

#include "app/QtText.h"

namespace quorvel {

ZugModell::ZugModell(QObject* parent) : QAbstractTableModel(parent) {}

// The switch has no default, so compilers can warn when a new column has no heading. The last
// return serves values outside the enum.
QString ZugModell::Kopf(ZugSpalte spalte) {
    switch (spalte) {
        case ZugSpalte::Punkte:
            return QStringLiteral("Punkte");
        case ZugSpalte::Wort:
            return QStringLiteral("Wort");
        case ZugSpalte::Position:
            return QStringLiteral("Position");
        case ZugSpalte::GelegteSteine:
            return QStringLiteral("gelegte Steine");
        case ZugSpalte::Rest:
            return QStringLiteral("Rest");
    }
    return {};
}

// A valid parent is a cell, and cells of a flat table have no children. A tree view does ask, and
// any other answer would nest the list in itself.
int ZugModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(züge_.size());
}

int ZugModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kZugSpaltenAnzahl;
}

// Expects a valid row: data checks it first, and sort stays below the number of moves. The rest is
// worked out from bank_ on each call, which is why the rack is kept here.
QString ZugModell::Zelle(int zeile, ZugSpalte spalte) const {
    const Zug& z = ZugIn(zeile);
    switch (spalte) {
        case ZugSpalte::Punkte:
            return QString::number(z.punkte);
        case ZugSpalte::Wort:
            return AlsQString(z.wort);
        case ZugSpalte::Position:
            return QString::fromStdString(ZugPosition(z));
        case ZugSpalte::GelegteSteine:
            return AlsQString(GelegteSteine(z));
        case ZugSpalte::Rest:
            return AlsQString(RestBank(bank_, z));
    }
    return {};
}

QVariant ZugModell::data(const QModelIndex& index, int role) const {
    // The row is tested for being negative before the cast, which would turn -1 into a huge
    // number.
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= züge_.size() ||
        index.column() < 0 || index.column() >= kZugSpaltenAnzahl)
        return {};
    const auto spalte = static_cast<ZugSpalte>(index.column());
    if (role == Qt::DisplayRole) return Zelle(index.row(), spalte);
    if (role == Qt::TextAlignmentRole && spalte == ZugSpalte::Punkte)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant ZugModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kZugSpaltenAnzahl) return {};
    if (role == Qt::DisplayRole) return Kopf(static_cast<ZugSpalte>(section));
    return {};
}

Qt::ItemFlags ZugModell::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// Both members change between begin and end of the reset, so a view never pairs new moves with the
// old rack. The reset also drops the selection and the current row.
void ZugModell::Setzen(std::vector<Zug> züge, Text bank) {
    beginResetModel();
    züge_ = std::move(züge);
    bank_ = std::move(bank);
    endResetModel();
}

void ZugModell::sort(int column, Qt::SortOrder order) {
    // Qt uses column -1 for "not sorted"; the rows then keep the order they have.
    if (column < 0 || column >= kZugSpaltenAnzahl) return;
    const auto spalte = static_cast<ZugSpalte>(column);
    const std::size_t n = züge_.size();
    // Sorts row numbers and leaves the moves in place for now, so comparisons and sort keys can go
    // by the old row.
    std::vector<std::size_t> reihenfolge(n);
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});

    // A comparison "a before b" ascending; descending swaps the arguments, so ties stay stable.
    std::function<bool(std::size_t, std::size_t)> vor;
    std::vector<QCollatorSortKey> schlüssel;
    // Compared as numbers: as text, 10 would come before 9.
    if (spalte == ZugSpalte::Punkte) {
        vor = [&](std::size_t a, std::size_t b) { return züge_[a].punkte < züge_[b].punkte; };
    } else if (spalte == ZugSpalte::Position) {
        vor = [&](std::size_t a, std::size_t b) {
            const Zug& x = züge_[a];
            const Zug& y = züge_[b];
            // By zeile first, then spalte, then senkrecht, so moves from the same square stand
            // together.
            return std::tie(x.zeile, x.spalte, x.senkrecht) < std::tie(y.zeile, y.spalte, y.senkrecht);
        };
    } else {
        // The locale is fixed to German, so umlauts sort the same way on any system. Each key is
        // built once per row, which spares a full text comparison at each step of the sort.
        QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        schlüssel.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            schlüssel.push_back(collator.sortKey(Zelle(static_cast<int>(i), spalte)));
        vor = [&](std::size_t a, std::size_t b) { return schlüssel[a].compare(schlüssel[b]) < 0; };
    }
    // Has to come before the rows move, as views use it to save their positions.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    if (order == Qt::AscendingOrder)
        std::stable_sort(reihenfolge.begin(), reihenfolge.end(), vor);
    else
        std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                         [&](std::size_t a, std::size_t b) { return vor(b, a); });

    std::vector<Zug> neu;
    neu.reserve(n);
    std::vector<int> neuVonAlt(n);
    // Builds the new order and its inverse. Scores 10, 30, 20 sorted descending give reihenfolge
    // 1, 2, 0 and neuVonAlt 2, 0, 1: old row 0 is now row 2. The comparisons must be finished by
    // now, since the moves are taken out of züge_.
    for (std::size_t k = 0; k < n; ++k) {
        neu.push_back(std::move(züge_[reihenfolge[k]]));
        neuVonAlt[reihenfolge[k]] = static_cast<int>(k);
    }
    züge_ = std::move(neu);
    // Persistent indexes are mapped from old to new rows before layoutChanged goes out. The
    // current row and the selection thus stay on the same move, and the preview on the board still
    // fits.
    const QModelIndexList alt = persistentIndexList();
    QModelIndexList nachher;
    nachher.reserve(alt.size());
    for (const QModelIndex& i : alt)
        nachher.append(i.row() >= 0 && static_cast<std::size_t>(i.row()) < n ? index(neuVonAlt[i.row()], i.column())
                                                                             : QModelIndex());
    changePersistentIndexList(alt, nachher);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace quorvel
