// The apparitions table of the window: one row per apparition, Mercury's then Venus's,
// the planet's name in the row's header (in view however far the table is scrolled), the
// other columns of effemeridi --apparizioni under short headers with their units (the full
// meaning in each header's and cell's tooltip, a date's cell showing it in full), so that
// the table fits beside the charts. The CSV export is effemeridi's
// (cli::ScriviApparizioniCsv).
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

  private:
    std::vector<cielo::Apparizione> apparizioni_;
};

} // namespace ui
