// The search from the command line: a planet's next greatest elongations or conjunctions,
// found day by day by the window's own search, and named as observers name them.
#pragma once

#include "astro/calendario.h"
#include "astro/procedura.h"
#include "esporta/eventi.h"
#include "esporta/pianeti.h"
#include "search/ricerca.h"

#include <string_view>
#include <vector>

namespace cli {

// Given: the planet, the event sought, the start texts (read leniently) and how many
//        events (>= 1) to find, each search starting on the day the one before found.
// Returns: the events in order; the list ends early with an entry not found when a
//          search reaches its horizon (118 day steps for Mercury, 598 for Venus).
// Throws astro::ErroreCalcolo when a day falls outside the model's range.
std::vector<esporta::EventoTrovato> CercaEventi(const esporta::Pianeta& pianeta,
                                                ricerca::Evento cercato,
                                                const astro::DataOra& inizio, int quanti);

} // namespace cli
