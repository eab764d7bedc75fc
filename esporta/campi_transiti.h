// The fields of --transiti that CSV and JSON share: the five moments' names, and the
// values of a transit as texts: geocentric moments in ISO 8601 UT, the place's on the
// zone's clock, separations in arc-seconds, durations in minutes, the Sun's altitude and
// azimuth in degrees, unrounded with the full stop; a contact that does not happen has none.
#pragma once

#include "esporta/campi_cielo.h"
#include "esporta/transiti.h"

#include <array>
#include <string>
#include <vector>

namespace esporta {

// The five moments, in the order of cielo::Contatto.
inline constexpr std::array<const char*, cielo::CONTATTI> NOMI_CONTATTI{"c1", "c2", "massimo", "c3",
                                                                        "c4"};

// Names and values from the Earth's centre: c1, c2, massimo, c3, c4, separazione_minima,
// durata.
std::vector<std::string> NomiGeocentrico();
std::vector<Valore> ValoriGeocentrico(const cielo::Transito& transito);

// From the place, on the zone's clock: c1, c2, massimo, c3, c4, separazione_minima; then
// with ValoriSole the Sun's altitude and azimuth at the five moments; and visibile.
std::vector<std::string> NomiDalLuogo();
std::vector<Valore> ValoriDalLuogo(const cielo::TransitoDalLuogo& locale,
                                   const luogo::Orologio& orologio);
std::vector<Valore> ValoriSole(const std::array<std::optional<double>, cielo::CONTATTI>& valori);

// A transit flattened for CSV: pianeta, geo_ and the geocentric names; from a place then
// luogo_ and the place's, luogo_altezza_sole_ and luogo_azimut_sole_ with each moment's
// name, luogo_visibile.
std::vector<std::string> NomiTransito(bool dalLuogo);
std::vector<Valore> ValoriTransito(const TransitoCalcolato& transito,
                                   const luogo::Orologio& orologio);

// "intero", "in parte" or "no".
const char* ParolaVisibile(cielo::Visibilita visibile);

} // namespace esporta
