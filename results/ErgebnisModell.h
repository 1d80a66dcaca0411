#pragma once
// The table model of both result lists over the rows of an ErgebnisTabelle: five cell texts per
// row, no object per cell. The view gets the shown start of a long cell; the rows keep it whole.

#include <QAbstractTableModel>
#include <functional>

// Hidden from moc, which cannot parse the non-ASCII names of the core headers.
#ifndef Q_MOC_RUN
#include "results/ErgebnisTabelle.h"
#endif

namespace quorvel {

class ErgebnisModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ErgebnisModell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // By the column's own kind (text or number), in the direction given.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const ErgebnisTabelle& Tabelle() const { return tabelle_; }

    // New rows: one reset, however many rows change.
    void Ersetzen(const std::function<void(ErgebnisTabelle&)>& ändern);
    // The same rows in the order `ändern` gives them and returns; selection and current row
    // follow their rows.
    void Umordnen(const std::function<Reihenfolge(ErgebnisTabelle&)>& ändern);

    static QString Kopf(Spalte spalte);

private:
    ErgebnisTabelle tabelle_;
};

}  // namespace quorvel
