#include "results/ErgebnisModell.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/QtText.h"
#include "results/Zeilenvergleich.h"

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
    return AlsQString(tabelle_.Zeilen(zeile)[static_cast<std::size_t>(index.column())]);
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
    const std::int32_t typ =
        spalte == Spalte::Wortlänge || spalte == Spalte::Wortwert ? kSortierTypZahl : kSortierTypText;
    Umordnen([&](ErgebnisTabelle& t) { ListeSortieren(t, column, typ, order == Qt::AscendingOrder ? 0 : 1); });
}

void ErgebnisModell::Ersetzen(const std::function<void(ErgebnisTabelle&)>& ändern) {
    beginResetModel();
    ändern(tabelle_);
    endResetModel();
}

void ErgebnisModell::Umordnen(const std::function<void(ErgebnisTabelle&)>& ändern) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList alt = persistentIndexList();
    // The rows the view still points at, by their texts: after the reordering each of them is
    // found again by its texts, equal rows in their old order as a stable sort leaves them.
    std::map<Zeile, std::vector<int>> alteZeilen;
    for (const QModelIndex& i : alt)
        if (i.row() >= 0 && static_cast<std::size_t>(i.row()) < tabelle_.Anzahl())
            alteZeilen[tabelle_.Zeilen(static_cast<std::size_t>(i.row()))].push_back(i.row());
    const std::size_t vorher = tabelle_.Anzahl();

    ändern(tabelle_);

    QModelIndexList neu;
    neu.reserve(alt.size());
    if (tabelle_.Anzahl() == vorher && !alteZeilen.empty()) {
        std::map<Zeile, std::vector<int>> neueZeilen;
        for (std::size_t r = 0; r < tabelle_.Anzahl(); ++r)
            if (alteZeilen.count(tabelle_.Zeilen(r))) neueZeilen[tabelle_.Zeilen(r)].push_back(static_cast<int>(r));
        std::map<int, int> altNachNeu;
        for (auto& [inhalt, reihen] : alteZeilen) {
            std::sort(reihen.begin(), reihen.end());
            reihen.erase(std::unique(reihen.begin(), reihen.end()), reihen.end());
            const std::vector<int>& ziele = neueZeilen[inhalt];
            for (std::size_t k = 0; k < reihen.size() && k < ziele.size(); ++k)
                altNachNeu[reihen[k]] = ziele[k];
        }
        for (const QModelIndex& i : alt) {
            const auto it = altNachNeu.find(i.row());
            neu.append(it == altNachNeu.end() ? QModelIndex() : index(it->second, i.column()));
        }
    } else {
        for (qsizetype k = 0; k < alt.size(); ++k)
            neu.append(QModelIndex());
    }
    changePersistentIndexList(alt, neu);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace quorvel
