// Text output: aligned tables for people, numbers as the panels show them, in the user's
// regional decimal separator.
#pragma once

#include "astro/pannello.h"
#include "cli/almanacco.h"
#include "cli/eventi.h"
#include "cli/occultazioni.h"
#include "cli/osserva.h"
#include "cli/posizioni.h"
#include "cli/tabella.h"
#include "cli/transiti.h"
#include "cli/visibilita.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace cli {

// Date (day/month/year), UT time (hours:minutes) and both planets' four panel texts.
void ScriviTabellaTesto(std::ostream& out, const std::vector<esporta::RigaTabella>& righe,
                        std::string_view separatore);

// Planet, event, date, UT time, days from the start and the planet's four panel texts on
// the day found; an event not found says so with the search's horizon.
void ScriviEventiTesto(std::ostream& out, const std::vector<esporta::EventoTrovato>& eventi,
                       std::string_view separatore);

// Local date, the Sun's set, end and start of civil twilight and rise (local HH:MM), then
// for each planet: set and rise, altitude and azimuth at the end of evening twilight and at
// the start of morning twilight (degrees), magnitude, phase and signed elongation at local
// noon. An event that does not happen is a dash.
void ScriviOsservaTesto(std::ostream& out, const esporta::Osservazioni& osservazioni,
                        std::string_view separatore);

// Planet, evening or morning, first and last date, the best date with its altitude,
// magnitude, phase and elongation, the date of the greatest elongation, whether the run
// lies whole inside the dates searched; then the best margin (a dash for the altitude's
// criterion) and the criterion: the instrument ("occhio nudo") or the altitude ("altezza 5°").
void ScriviApparizioniTesto(std::ostream& out, const esporta::ElencoApparizioni& elenco,
                            std::string_view separatore);

// The windows of visibility: one row per local date, planet and instrument, with the
// evening's and the morning's window (from, to, best moment, with the altitude, azimuth,
// compass word and margin then, local HH:MM) and the culmination in daylight (local time,
// altitude, the Sun's altitude, margin); a window that does not open is dashes. When a
// planet is looked for in daylight, a warning against sweeping near the Sun follows.
void ScriviVisibilitaTesto(std::ostream& out, const esporta::Visibilita& visibilita,
                           std::string_view separatore);

// Date and UT time, with a zone its local date and time, the body, apparent and J2000
// right ascension (h m s) and declination (° ' "), ecliptic longitude and latitude, distance
// (au), signed elongation, phase angle, phase, diameter ("), bright limb's position angle,
// magnitude, constellation; from a place the topocentric right ascension and declination,
// geometric and apparent altitude, azimuth and its compass word. A quantity that does not
// apply is a dash.
void ScriviPosizioniTesto(std::ostream& out, const esporta::Posizioni& posizioni,
                          std::string_view separatore);

// The eight panel texts, one a line: Mercury's, then Venus's.
void ScriviPannelli(std::ostream& out, const astro::TestiPannello& mercurio,
                    const astro::TestiPannello& venere);

// The almanac: one row per event, its local date and time (to the nearest minute), the
// planet, the event, and the planet's figures then; with the first and last visibilities
// (a row each at its window's start, with the magnitude) the window's columns: from-to,
// the best moment, the altitude, azimuth and compass word then, and the margin.
void ScriviAlmanaccoTesto(std::ostream& out, const esporta::Almanacco& almanacco,
                          std::string_view separatore);

// The transits: one block each, headed by the planet, the place and how much of it is seen
// from there; a row for each contact and the greatest transit with its UT date and time and
// the place's (both to the second) and the Sun's altitude and azimuth then; the least
// separations (") and the durations from I to IV (minutes). A contact that does not happen
// is a dash.
void ScriviTransitiTesto(std::ostream& out, const esporta::Transiti& transiti,
                         std::string_view separatore);

// The occultations of --occultazioni: the place, then one row each with the local date of
// the deepest moment, the five moments to the second on the zone's clock, the Moon's and
// the Sun's altitude at the deepest moment and the sky.
void ScriviOccultazioniTesto(std::ostream& out, const esporta::Occultazioni& occultazioni,
                             std::string_view separatore);

} // namespace cli
