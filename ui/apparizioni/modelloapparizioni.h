// The apparitions table of the window: one row per apparition, Mercury's then Venus's,
// with the columns of effemeridi --apparizioni under short headers with their units (the
// full meaning in each header's and cell's tooltip, a date's cell showing it in full), so
// that the table fits beside the charts; and the same rows as CSV.
#pragma once

#include "cielo/apparizioni.h"

#include <QAbstractTableModel>

#include <vector>

namespace ui {

class ModelloApparizioni : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void Imposta(std::vector<cielo::Apparizione> apparizioni);
    const cielo::Apparizione& Apparizione(int riga) const { return apparizioni_.at(riga); }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

    // Csv
    // Returns: a header line with effemeridi's field names (pianeta, apparizione, dal, al,
    //          migliore, altezza_migliore, magnitudine_migliore, fase_migliore,
    //          elongazione_migliore, massima_elongazione, intera), then one line per row:
    //          dates YYYY-MM-DD, numbers with the full stop as the shortest text that reads
    //          back to the same value, booleans true/false. Lines end in "\n".
    QString Csv() const;

  private:
    std::vector<cielo::Apparizione> apparizioni_;
};

} // namespace ui
