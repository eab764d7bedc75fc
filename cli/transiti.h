// effemeridi --transiti: the transits of Mercury and Venus over a span of years from the
// moment given, from the Earth's centre and, when there is one, from the place with the
// zone's clock.
#pragma once

#include "astro/calendario.h"
#include "cielo/transiti.h"
#include "cli/osserva.h"
#include "cli/pianeti.h"
#include "luogo/orologio.h"

#include <vector>

namespace cli {

// One transit, from the Earth's centre and from the place (none without a place).
struct TransitoCalcolato {
    cielo::Transito transito;
    std::optional<cielo::TransitoDalLuogo> locale;
};

// The transits of a request, with the place they are seen from (none: from the Earth's
// centre only) and the zone's clock (UT without a place).
struct Transiti {
    std::vector<TransitoCalcolato> transiti;
    std::optional<Osservatorio> osservatorio;
    luogo::Orologio orologio;
};

// CalcolaTransiti
// Given: the five texts (a moment in UT, read leniently), the years (>= 1), the planets and
//        the place and zone (none: the geocentric circumstances alone).
// Returns: the transits whose greatest moment falls within that many years (of 365.2425
//          days) from the moment, in order of time.
// Throws posizioni::FuoriIntervallo when the span leaves 1000-3000, astro::ErroreCalcolo
// for a moment beyond the calendar's range.
Transiti CalcolaTransiti(const astro::DataOra& inizio, int anni,
                         const std::vector<Pianeta>& pianeti,
                         const std::optional<Osservatorio>& osservatorio);

// Given: the minutes from I to IV of a set of contacts, none when either is absent.
std::optional<double> Durata(const cielo::Circostanze& circostanze);

} // namespace cli
