// The fields of --posizioni that CSV and JSON share: their names, and their values as
// texts: the moment in ISO 8601 UT, right ascensions in hours, other angles in degrees,
// distances in au, diameters in arc-seconds, all unrounded with the full stop; the
// constellation by its Latin name; a quantity that does not apply to the body (the Sun's
// phase) has none.
#pragma once

#include "astro/calendario.h"
#include "esporta/campi_cielo.h"
#include "esporta/posizioni.h"

#include <optional>
#include <string>
#include <vector>

namespace esporta {

// A moment of normalised texts (UT) in ISO 8601 to the second: 2024-03-31T12:00:00Z.
std::string IstanteIso(const astro::DataOra& data);

// Names of a row: istante, corpo, ascensione_retta, declinazione, ascensione_retta_j2000,
// declinazione_j2000, longitudine, latitudine, distanza, elongazione, angolo_di_fase, fase,
// diametro, angolo_lembo, magnitudine, costellazione; from a place also
// ascensione_retta_topocentrica, declinazione_topocentrica, altezza, altezza_apparente,
// azimut, direzione, magnitudine_limite and margine (the limit less the magnitude: seen when
// positive; none for the Sun and the Moon, and for a planet below the horizon).
std::vector<std::string> NomiPosizione(bool dalLuogo);

// The margin of a planet's row from a place: the limiting magnitude less the planet's;
// none without a limit.
std::optional<double> Margine(const RigaPosizione& riga);

// The values of a row, in the order of NomiPosizione (the place's only when it has them).
std::vector<Valore> ValoriPosizione(const RigaPosizione& riga);

} // namespace esporta
