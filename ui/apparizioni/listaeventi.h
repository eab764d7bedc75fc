// The "Eventi" page of the apparitions window: every event of the almanac over the range
// and the Moon's occultations seen from the place, one row each in the place's clock, each
// marked when it cannot be watched from there (too near the Sun, below the horizon, not
// seen); filtered by planet, kind and whether it can be watched; choosing a row tells its
// local date. The same rows as an iCalendar file.
#pragma once

#include "grafici/dati.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class ModelloEventi : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Colonna { Quando, Evento, Osservabile, Colonne };

    // The kinds the list is filtered by, in the filter's order.
    enum class Genere {
        Elongazione,     // greatest elongations
        CongiunzioneSole, // inferior and superior conjunctions
        Stazionario,
        Aspetto,         // greatest brilliancy, dichotomy
        Orbita,          // perihelion, aphelion
        Congiunzione,    // with Venus or the Moon
        Occultazione,
        Transito,
    };

    struct Voce {
        double istante; // Julian Day (UT): the event, or the occultation's disappearance
        QDate data;     // its local date
        QString quando; // "ven 02/02/2024 14:23", the place's clock
        QString titolo; // Italian, with the figure that matters
        QString dettagli; // the tooltip: the figures, or the occultation's contacts
        cielo::Pianeta pianeta;
        Genere genere;
        bool osservabile;
        QString motivo; // why it cannot be watched; empty when it can
        int indice;     // in the almanac's events, or its occultations for an occultation
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Given: the data. Shows its almanac (nothing when it has none).
    void Imposta(std::shared_ptr<const grafici::DatiApparizioni> dati);
    const Voce& VoceDi(int riga) const { return voci_.at(std::size_t(riga)); }

    // Calendario
    // Given: the moment of writing (Julian Day, UT), the rows to write (all: none given) and
    //        the reminder's lead time, minutes (none: no reminder).
    // Returns: the rows as an RFC 5545 calendar (UTF-8): the events as effemeridi --eventi
    //          writes them, each occultation as effemeridi --occultazioni writes it; a
    //          transit or an occultation that cannot be watched from the place says so and
    //          why in its title.
    std::string Calendario(double adesso,
                           const std::optional<std::vector<int>>& righe = std::nullopt,
                           std::optional<int> promemoria = std::nullopt) const;

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

  private:
    std::shared_ptr<const grafici::DatiApparizioni> dati_;
    std::vector<Voce> voci_;
};

// The rows of a planet, of a kind, and only those that can be watched, as chosen.
class FiltroEventi : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Given: the planet (none: both), the kind (none: all) and whether only the rows that
    // can be watched are kept.
    void Scegli(std::optional<cielo::Pianeta> pianeta, std::optional<ModelloEventi::Genere> genere,
                bool soloOsservabili);

  protected:
    bool filterAcceptsRow(int riga, const QModelIndex& genitore) const override;

  private:
    std::optional<cielo::Pianeta> pianeta_;
    std::optional<ModelloEventi::Genere> genere_;
    bool soloOsservabili_ = false;
};

class ListaEventi : public QWidget {
    Q_OBJECT
  public:
    explicit ListaEventi(QWidget* genitore = nullptr);

    void Imposta(std::shared_ptr<const grafici::DatiApparizioni> dati);
    ModelloEventi* Modello() const { return modello_; }
    QTableView* Tabella() const { return tabella_; }
    // The rows shown, after the filters, as the model's rows, in order.
    std::vector<int> RigheMostrate() const;
    // The reminder chosen for the calendar: minutes before each event (none: no reminder).
    std::optional<int> Promemoria() const;

  signals:
    // A row was chosen: its event's local date.
    void EventoScelto(QDate data);

  private:
    void Filtra();

    QLabel* nota_;
    QComboBox* pianeta_;
    QComboBox* genere_;
    QCheckBox* soloOsservabili_;
    QComboBox* promemoria_;
    QTableView* tabella_;
    ModelloEventi* modello_;
    FiltroEventi* filtro_;
};

} // namespace ui
