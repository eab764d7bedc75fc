// effemeridi --visibilita: each local date's windows of visibility of Mercury and Venus from
// a place, evening and morning, through the naked eye and binoculars or one instrument, and
// their culmination in daylight.
#pragma once

#include "astro/calendario.h"
#include "cielo/finestre.h"
#include "cli/osserva.h"
#include "esporta/condizioni.h"
#include "esporta/pianeti.h"
#include "esporta/visibilita.h"
#include "luogo/orologio.h"

#include <optional>
#include <vector>

namespace cli {

// Strumenti
// Given: the choice of the options. Returns: its instrument, else the naked eye and
//        binoculars (10x50).
std::vector<cielo::Strumento> Strumenti(const esporta::SceltaCondizioni& scelta);

// CalcolaVisibilita
// Given: the five texts (a moment in UT, read leniently), how many local dates (>= 1), the
//        place and zone, the planets and the observing conditions chosen.
// Returns: the windows of that many local dates from the zone's date at that moment.
// Throws posizioni::FuoriIntervallo outside 1000-3000.
esporta::Visibilita CalcolaVisibilita(const astro::DataOra& inizio, int quanti,
                                      const esporta::Osservatorio& osservatorio,
                                      const std::vector<esporta::Pianeta>& pianeti,
                                      const esporta::SceltaCondizioni& scelta);

// CalcolaApparizioni
// Given: as CalcolaVisibilita, the criterion and the threshold altitude (degrees) of the
//        altitude's criterion.
// Returns: the planets' apparitions within those dates: as the eye (or the instrument
//          chosen) sees them, or the runs of dates above the threshold at civil twilight.
// Throws posizioni::FuoriIntervallo outside 1000-3000.
esporta::ElencoApparizioni CalcolaApparizioni(const astro::DataOra& inizio, int quanti,
                                              const esporta::Osservatorio& osservatorio,
                                              const std::vector<esporta::Pianeta>& pianeti,
                                              esporta::Criterio criterio, double altezzaMinima,
                                              const esporta::SceltaCondizioni& scelta);

} // namespace cli
