// effemeridi --transiti: the transits of Mercury and Venus over a span of years from the
// moment given, from the Earth's centre and, when there is one, from the place with the
// zone's clock.
#pragma once

#include "astro/calendario.h"
#include "cielo/transiti.h"
#include "cli/osserva.h"
#include "esporta/pianeti.h"
#include "esporta/transiti.h"
#include "luogo/orologio.h"

#include <vector>

namespace cli {

// CalcolaTransiti
// Given: the five texts (a moment in UT, read leniently), the years (>= 1), the planets and
//        the place and zone (none: the geocentric circumstances alone).
// Returns: the transits whose greatest moment falls within that many years (of 365.2425
//          days) from the moment, in order of time.
// Throws posizioni::FuoriIntervallo when the span leaves 1000-3000, astro::ErroreCalcolo
// for a moment beyond the calendar's range.
esporta::Transiti CalcolaTransiti(const astro::DataOra& inizio, int anni,
                                  const std::vector<esporta::Pianeta>& pianeti,
                                  const std::optional<esporta::Osservatorio>& osservatorio);

} // namespace cli
