// The day records from nodes the caller keeps: the visibility windows walk the same dates
// and reuse the same nodes. Internal to the sky library.
#pragma once

#include "cielo/giorno.h"
#include "cielo/nodi.h"

#include <vector>

namespace cielo {

// What a record holds: all of it, or what the search for first and last visibilities reads
// (the Sun's transit, setting and rising, the planets' noon figures and elongation), without
// the twilights and the planets' rising, setting and twilight places.
enum class Registro { Intero, Visibilita };

// GiornoDaiNodi
// Given: the place, a local date with its noon, the nodes kept over the dates (or the
//        bodies already interpolated around that noon) and what the record holds.
// Returns: the date's record, as Giorni's.
GiornoCielo GiornoDaiNodi(const Luogo& luogo, const GiornoLocale& giorno, Nodi& nodi);
GiornoCielo GiornoDaiNodi(const Luogo& luogo, const GiornoLocale& giorno, const Intorno& intorno,
                          Registro registro);

// NodiPer
// Given: the dates. Returns: the nodes over their noons, the Earth tabulated once over them.
Nodi NodiPer(const std::vector<GiornoLocale>& giorni);

} // namespace cielo
