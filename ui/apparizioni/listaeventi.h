// The "Eventi" page of the apparitions window: every event of the almanac over the range
// and the Moon's occultations seen from the place, one row each in the place's clock;
// choosing a row tells its local date. The same rows as an iCalendar file.
#pragma once

#include "grafici/dati.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace ui {

class ModelloEventi : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Colonna { Quando, Evento, Colonne };

    struct Voce {
        double istante; // Julian Day (UT): the event, or the occultation's deepest moment
        QDate data;     // its local date
        QString quando; // "ven 02/02/2024 14:23", the place's clock
        QString titolo; // Italian, with the figure that matters
        QString dettagli; // the tooltip: the figures, or the occultation's contacts
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Given: the data. Shows its almanac (nothing when it has none).
    void Imposta(std::shared_ptr<const grafici::DatiApparizioni> dati);
    const Voce& VoceDi(int riga) const { return voci_.at(std::size_t(riga)); }

    // Calendario
    // Given: the moment of writing (Julian Day, UT).
    // Returns: the rows as an RFC 5545 calendar (UTF-8): the events as effemeridi --eventi
    //          writes them, each occultation from contact I to IV with its contacts.
    std::string Calendario(double adesso) const;

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

  private:
    std::shared_ptr<const grafici::DatiApparizioni> dati_;
    std::vector<Voce> voci_;
};

class ListaEventi : public QWidget {
    Q_OBJECT
  public:
    explicit ListaEventi(QWidget* genitore = nullptr);

    void Imposta(std::shared_ptr<const grafici::DatiApparizioni> dati);
    ModelloEventi* Modello() const { return modello_; }
    QTableView* Tabella() const { return tabella_; }

  signals:
    // A row was chosen: its event's local date.
    void EventoScelto(QDate data);

  private:
    QLabel* nota_;
    QTableView* tabella_;
    ModelloEventi* modello_;
};

} // namespace ui
