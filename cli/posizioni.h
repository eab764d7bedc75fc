// effemeridi --posizioni: the precise places of the Sun, the Moon, Mercury and Venus at
// moments a day, an hour or a minute apart, from the Earth's centre and, with a place,
// from the observer.
#pragma once

#include "astro/calendario.h"
#include "cli/tabella.h"
#include "esporta/condizioni.h"
#include "esporta/posizioni.h"
#include "luogo/orologio.h"
#include "posizioni/istante.h"

#include <QTimeZone>

#include <optional>
#include <vector>

namespace cli {

// CalcolaPosizioni
// Given: the start texts (any, read leniently), the step, the number of moments (>= 1),
//        the bodies (in the order wanted), an observer or none, a time zone or none, and
//        the observing conditions chosen (for the limiting magnitude from the observer).
// Returns: for each moment from the normalised start on, one step apart as the ephemeris
//          table steps them, one row per body.
// Throws posizioni::FuoriIntervallo when any moment lies outside 1000-3000 (or beyond the
// calendar's range): nothing is returned then.
esporta::Posizioni CalcolaPosizioni(const astro::DataOra& inizio, Passo passo, int istanti,
                                    const std::vector<posizioni::Corpo>& corpi,
                                    const std::optional<posizioni::Osservatore>& osservatore,
                                    const std::optional<QTimeZone>& fuso,
                                    const esporta::SceltaCondizioni& condizioni = {});

} // namespace cli
