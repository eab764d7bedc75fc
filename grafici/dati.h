// What the apparitions charts and table show: the sky of a run of local dates from a
// place, with each planet's apparitions and its greatest elongations and conjunctions,
// and the almanac's events over the same dates.
// Computed once, then only read (by the charts, the table and the day panel).
#pragma once

#include "cielo/apparizioni.h"
#include "cielo/giorno.h"
#include "grafici/eventi.h"
#include "luogo/luogo.h"

#include <QDate>

#include <optional>
#include <vector>

namespace grafici {

// A request for the charts: the place, the first local date, how many dates, and the
// threshold of the apparitions.
struct Richiesta {
    luogo::LuogoNominato luogo;
    QDate primo;
    int giorni = 365;
    double altezzaMinima = cielo::ALTEZZA_MINIMA; // degrees
};

struct DatiApparizioni {
    Richiesta richiesta;
    std::vector<cielo::GiornoCielo> giorni;      // one per local date, in order
    std::vector<cielo::Apparizione> apparizioni; // Mercury's, then Venus's, each in order
    std::vector<cielo::Estremo> estremi;         // Mercury's, then Venus's, each in order
    // The almanac of the dates; none when they leave its span (1000-3000).
    std::optional<EventiIntervallo> almanacco;

    // The date of record i, and the record index of a date (none outside the range).
    QDate Data(std::size_t i) const;
    std::optional<std::size_t> Indice(QDate data) const;
};

// CalcolaDati
// Given: the request (a valid time zone, 1 or more dates).
// Returns: the records of its dates from cielo, the apparitions and the extremes of both
//          planets, and the almanac of the dates when they lie within its span. Throws
//          astro::ErroreCalcolo outside the model's range.
DatiApparizioni CalcolaDati(const Richiesta& richiesta);

} // namespace grafici
