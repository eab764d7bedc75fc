// What the precise forms of effemeridi (--eventi, --transiti, --occultazioni) share: the
// moment the span starts from, the planets as the precise positions name them, the place
// as an observer, and the zone's clock over the span.
#pragma once

#include "astro/calendario.h"
#include "cli/osserva.h"
#include "esporta/pianeti.h"
#include "luogo/orologio.h"
#include "posizioni/corpi.h"
#include "posizioni/istante.h"

#include <QTimeZone>

#include <vector>

namespace cli {

// InizioPreciso
// Given: the five texts (a moment in UT, read as the table reads them).
// Returns: the moment, Julian Day (UT). Throws posizioni::FuoriIntervallo for a moment the
//          calendar cannot hold (the searches refuse the rest of what lies beyond
//          1000-3000).
double InizioPreciso(const astro::DataOra& inizio);

// Given: planets as effemeridi names them. Returns: the same, as the precise positions do.
std::vector<posizioni::Corpo> CorpiDi(const std::vector<esporta::Pianeta>& pianeti);

// Given: the place of a request. Returns: the observer on the WGS84 ellipsoid.
posizioni::Osservatore OsservatoreDi(const esporta::Osservatorio& osservatorio);

// Given: a span (Julian Days, UT) and a zone. Returns: the zone's clock over the local
// dates of the span.
luogo::Orologio OrologioDi(double da, double a, const QTimeZone& fuso);

} // namespace cli
