// effemeridi --occultazioni: the occultations of Mercury and Venus by the Moon seen from
// the place over a number of days from the moment given, on the zone's clock.
#pragma once

#include "astro/calendario.h"
#include "cielo/occultazioni.h"
#include "cli/osserva.h"
#include "esporta/formato_ics.h"
#include "esporta/occultazioni.h"
#include "esporta/pianeti.h"
#include "luogo/orologio.h"

#include <vector>

namespace cli {

// CalcolaOccultazioni
// Given: the five texts (a moment in UT, read leniently), the number of days (>= 1), the
//        planets and the place and zone.
// Returns: the occultations seen from the place whose deepest moment falls within that
//          many days from the moment, in order of time.
// Throws posizioni::FuoriIntervallo when the span leaves 1000-3000 (or the moment is
// beyond the calendar's range).
esporta::Occultazioni CalcolaOccultazioni(const astro::DataOra& inizio, int giorni,
                                          const std::vector<esporta::Pianeta>& pianeti,
                                          const esporta::Osservatorio& osservatorio);

} // namespace cli
