// The apparitions table of the window: one row per apparition, Mercury's then Venus's
// (above the minimum altitude, or as the eye sees them, the headers' meanings following),
// the planet's name in the row's header (in view however far the table is scrolled), the
// other columns of effemeridi --apparizioni under short headers with their units (the full
// meaning in each header's and cell's tooltip, a date's cell showing it in full), so that
// the table fits beside the charts. The CSV export is effemeridi's
// (esporta::ScriviApparizioniCsv).
#pragma once

#include "cielo/apparizioni.h"

#include <QAbstractTableModel>

#include <vector>

namespace ui {

class ModelloApparizioni : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Given: the apparitions, and whether they are the dates the planet is seen (rather
    // than those it stands above the minimum altitude at twilight).
    void Imposta(std::vector<cielo::Apparizione> apparizioni, bool visibilita = false);
    const cielo::Apparizione& Apparizione(int riga) const { return apparizioni_.at(riga); }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

  private:
    // The column's meaning in full, under the apparitions' criterion.
    QString Spiegazione(int colonna) const;

    std::vector<cielo::Apparizione> apparizioni_;
    bool visibilita_ = false;
};

} // namespace ui
