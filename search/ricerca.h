// Search next: the day-by-day search for a planet's next greatest elongation or next
// conjunction with the Sun, sampled once a day at the time of day entered.
#pragma once

#include "astro/calendario.h"

#include <functional>

namespace ricerca {

enum class Evento {
    MassimaElongazione, // a day whose elongation exceeds both neighbours
    Congiunzione,       // a day whose elongation is below both neighbours
};

// Days the search may look ahead: the last index of its elongation table.
inline constexpr int ULTIMO_INDICE_MERCURIO = 120;
inline constexpr int ULTIMO_INDICE_VENERE = 600;

// The planet's computation at the moment of the five texts: returns the elongation in
// degrees. The window writes the texts into its boxes and computes and draws the panel.
using Calcolo = std::function<double(const astro::DataOra&)>;
// Shows the day just computed at once (the window repaints its panel and date boxes).
using Ridisegno = std::function<void()>;

struct EsitoRicerca {
    bool trovato;        // false when no extremum lay within the table
    astro::DataOra data; // the day found, or the last day computed
    int giorni;          // day steps from the start to that day
};

// CercaEvento
// Given: the event sought, the table's last index (120 Mercury, 600 Venus), the start
//        moment as five texts, the planet's computation and the repaint.
// Returns: the first day after the start whose sampled elongation is a strict local
//          maximum or minimum, with the planet computed once more on it; or, when none
//          lies within the table, the last day computed. The start day itself is never a
//          result. Entry 1 of the table is computed at the start moment.
// Throws what the computation or the day step throws (astro::ErroreCalcolo).
EsitoRicerca CercaEvento(Evento evento, int ultimoIndice, const astro::DataOra& inizio,
                         const Calcolo& calcola, const Ridisegno& ridisegna);

} // namespace ricerca
