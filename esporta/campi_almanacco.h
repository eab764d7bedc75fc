// The fields of an almanac event that CSV, JSON and the calendar share: their names, and
// their values as texts: the instant in ISO 8601 UT and on the zone's clock, numbers
// unrounded with the full stop; a quantity that does not apply is none.
#pragma once

#include "cielo/almanacco.h"
#include "esporta/almanacco.h"
#include "esporta/campi_cielo.h"
#include "luogo/orologio.h"

#include <string>
#include <vector>

namespace esporta {

// A moment, Julian Day (UT), in ISO 8601 UT to the second: 2024-03-24T22:34:05Z.
std::string IstanteUtc(double giornoGiuliano);

// The planet's key, "mercurio" or "venere".
std::string_view ChiavePianeta(posizioni::Corpo pianeta);

// Names of an event: istante, istante_locale, pianeta, evento, elongazione, magnitudine,
// fase, diametro, separazione, longitudine.
std::vector<std::string> NomiEventoAlmanacco();
std::vector<Valore> ValoriEventoAlmanacco(const cielo::Evento& evento,
                                          const luogo::Orologio& orologio);

// Names of the almanac's rows: NomiEventoAlmanacco, and with the first and last
// visibilities the window's with the prefix finestra_ (NomiFinestra, campi_visibilita.h).
std::vector<std::string> NomiAlmanacco(const Almanacco& almanacco);

// The almanac's rows in the order of NomiAlmanacco, events and visibilities by instant (a
// visibility's instant the start of its window). A visibility has its planet's magnitude
// and no elongation, phase, diameter, separation or longitude; an event no window.
std::vector<std::vector<Valore>> RigheAlmanacco(const Almanacco& almanacco);

} // namespace esporta
