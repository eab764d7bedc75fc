// PyEphem's sky from a place under the library's definitions, for places from the equator
// to beyond the polar circles, in zones of whole, half and quarter hours, and dates from
// 1900 to 2100 (tools/riferimenti_cielo.py).
#pragma once

#include "cielo/data_locale.h"

#include <array>
#include <cmath>

namespace riferimenti {

// The events in the order of the table's columns.
enum Evento {
    TramontoSole,
    FineCrepuscolo,
    InizioCrepuscolo,
    AlbaSole,
    TramontoMercurio,
    SorgereMercurio,
    TramontoVenere,
    SorgereVenere,
    EVENTI
};

struct Giorno {
    double latitudine;
    double longitudine;
    cielo::DataLocale data;
    double mezzogiorno;                             // Julian Day (UT) of 12:00 local time
    double transito;                                // the Sun's upper transit, Julian Day (UT)
    std::array<double, EVENTI> eventi;              // Julian Day (UT); NAN when none
    std::array<double, EVENTI> velocita;            // altitude rate at the event, degrees a minute
    unsigned incerti;                               // bit e: event e grazes its altitude or a limit
    std::array<std::array<double, 2>, 4> posizioni; // altitude and azimuth: Mercury at the
                                                    // end, at the start of twilight (or the
                                                    // Sun's lower culminations); Venus
    std::array<double, 2> magnitudini;              // at noon, Mercury and Venus

    bool Incerto(int evento) const { return (incerti >> evento) & 1U; }
};

inline const Giorno GIORNI[] = {
#include "tests/cielo/riferimenti_cielo.inc"
};

} // namespace riferimenti
