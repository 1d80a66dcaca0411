/*
 * Serves an ErgebnisTabelle to the view and wraps its changes in the signals Qt expects. The table
 * is handed out read-only, so changes go through Ersetzen or Umordnen. Ersetzen resets the model,
 * and the view forgets its selection; Umordnen, which sort also uses, moves persistent indexes
 * along with their rows.
 */
#include "results/ErgebnisModell.h"

#include <algorithm>
#include <vector>

#include "app/QtText.h"
#include "results/Zeilenvergleich.h"
#include "results/ZellenAnzeige.h"

namespace quorvel {

ErgebnisModell::ErgebnisModell(QObject* parent) : QAbstractTableModel(parent) {}

QString ErgebnisModell::Kopf(Spalte spalte) {
    switch (spalte) {
        case Spalte::Wort:
            return QStringLiteral("Wort");
        case Spalte::Wortlänge:
            return QStringLiteral("Wortlänge");
        case Spalte::Wortwert:
            return QStringLiteral("Wortwert");
        case Spalte::Benötigte:
            return QStringLiteral("Benötigte");
        case Spalte::Übrigbleibende:
            return QStringLiteral("Übrigbleibende");
    }
    return {};
}

int ErgebnisModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tabelle_.Anzahl());
}

int ErgebnisModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSpaltenAnzahl;
}

QVariant ErgebnisModell::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const auto zeile = static_cast<std::size_t>(index.row());
    if (zeile >= tabelle_.Anzahl() || index.column() < 0 || index.column() >= kSpaltenAnzahl) return {};
    // One character past the limit tells a full cell from a cut one: 256 characters are shown as
    // they are, 300 are read as 257 and shown as 256 and the ellipsis.
    return AlsQString(AnzeigeText(tabelle_.Zelle(zeile, index.column(), kAnzeigeGrenze + 1)));
}

QVariant ErgebnisModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kSpaltenAnzahl) return {};
    if (role == Qt::DisplayRole) return Kopf(static_cast<Spalte>(section));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags ErgebnisModell::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ErgebnisModell::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kSpaltenAnzahl) return;
    const auto spalte = static_cast<Spalte>(column);
    // Length and value sort as numbers, so 9 comes before 10. SpaltenKopfKlick has its own table
    // of these kinds; a change here belongs there too.
    const std::int32_t typ =
        spalte == Spalte::Wortlänge || spalte == Spalte::Wortwert ? kSortierTypZahl : kSortierTypText;
    Umordnen([&](ErgebnisTabelle& t) { return ListeSortieren(t, column, typ, order == Qt::AscendingOrder ? 0 : 1); });
}

void ErgebnisModell::Ersetzen(const std::function<void(ErgebnisTabelle&)>& ändern) {
    beginResetModel();
    ändern(tabelle_);
    endResetModel();
}

void ErgebnisModell::Umordnen(const std::function<Reihenfolge(ErgebnisTabelle&)>& ändern) {
    // This must come before the persistent indexes are read, since views and selection models may
    // create theirs in answer to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList alt = persistentIndexList();
    const std::size_t vorher = tabelle_.Anzahl();
    const Reihenfolge reihenfolge = ändern(tabelle_);

    // Turns the order round, from new-to-old into old-to-new: {2, 0, 1} becomes {1, 2, 0}. If the
    // sizes disagree, every entry stays -1 and the indexes below become invalid.
    std::vector<int> neuVonAlt(vorher, -1);
    if (reihenfolge.size() == vorher && tabelle_.Anzahl() == vorher)
        for (std::size_t k = 0; k < reihenfolge.size(); ++k)
            if (reihenfolge[k] < vorher) neuVonAlt[reihenfolge[k]] = static_cast<int>(k);
    QModelIndexList neu;
    neu.reserve(alt.size());
    for (const QModelIndex& i : alt) {
        const bool bekannt = i.row() >= 0 && static_cast<std::size_t>(i.row()) < vorher && neuVonAlt[i.row()] >= 0;
        neu.append(bekannt ? index(neuVonAlt[i.row()], i.column()) : QModelIndex());
    }
    // The two lists are paired by position, which is why a row without a new place still gets an
    // entry.
    changePersistentIndexList(alt, neu);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace quorvel
