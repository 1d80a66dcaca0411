#pragma once
// The table model of the move list: one row per move, the cell texts made when a cell is shown,
// sorted by the value of its column (points and position as numbers).

#include <QAbstractTableModel>
#include <vector>

// Hidden from moc, which cannot parse the non-ASCII names of the core headers.
#ifndef Q_MOC_RUN
#include "board/Zug.h"
#include "data/Text.h"
#endif

namespace quorvel {

enum class ZugSpalte : int { Punkte = 0, Wort = 1, Position = 2, GelegteSteine = 3, Rest = 4 };
inline constexpr int kZugSpaltenAnzahl = 5;

class ZugModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ZugModell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stable, so that equal values keep the order they had; selection and current row follow
    // their moves.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // New moves, found for this rack, in one reset.
    void Setzen(std::vector<Zug> züge, Text bank);
    void Leeren() { Setzen({}, {}); }

    const Zug& ZugIn(int zeile) const { return züge_[static_cast<std::size_t>(zeile)]; }
    const Text& Bank() const { return bank_; }
    QString Zelle(int zeile, ZugSpalte spalte) const;

    static QString Kopf(ZugSpalte spalte);

private:
    std::vector<Zug> züge_;
    Text bank_;
};

}  // namespace quorvel
