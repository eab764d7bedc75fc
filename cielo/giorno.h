// One local date from a place: the Sun's upper transit, which anchors the date's events; the
// Sun's set, rise and civil twilight around it; for each planet its set and rise, where it
// stands at the end and at the start of civil twilight, and its magnitude, phase and
// elongation at local noon. All from the precise apparent places (posizioni), interpolated
// between daily nodes.
#pragma once

#include "cielo/coordinate.h"
#include "cielo/data_locale.h"

#include <array>
#include <optional>
#include <vector>

namespace cielo {

struct PianetaDelGiorno {
    std::optional<double> tramonto;     // first set after the Sun's transit, Julian Day (UT)
    std::optional<double> sorgere;      // last rise before the Sun's transit, Julian Day (UT)
    std::optional<Orizzontali> sera;    // at the evening's moment (GiornoCielo::sera)
    std::optional<Orizzontali> mattina; // at the morning's moment (GiornoCielo::mattina)
    double magnitudine;                 // at local noon (Mallama & Hilton)
    double fase;                        // at local noon, illuminated fraction, 0 to 1
    double elongazione; // at local noon, degrees, positive east of the Sun, negative west
};

// The events of a date are anchored on the Sun's upper transit on that date: the Sun's set,
// the end of civil twilight and a planet's set are the first after it, the Sun's rise, the
// start of civil twilight and a planet's rise the last before it; each is absent when it
// does not happen within 24 hours of the transit. All moments are Julian Days (UT).
struct GiornoCielo {
    DataLocale data;
    double mezzogiorno;                      // local noon
    double transitoSole;                     // the Sun's upper transit nearest local noon
    std::optional<double> tramontoSole;      // centre at -0.8333 degrees
    std::optional<double> fineCrepuscolo;    // end of evening civil twilight, -6 degrees
    std::optional<double> inizioCrepuscolo;  // start of morning civil twilight
    std::optional<double> albaSole;          // sunrise
    // When the planets' evening and morning places are taken: the end and the start of
    // civil twilight; in a night whose twilight never ends (the Sun above -6 degrees all
    // night, summer beyond about 60 degrees of latitude), the Sun's lowest point, its lower
    // culmination after (evening) or before (morning) the transit; absent otherwise.
    std::optional<double> sera;
    std::optional<double> mattina;
    std::array<PianetaDelGiorno, 2> pianeti; // Mercury, Venus (index by Pianeta)

    const PianetaDelGiorno& DelPianeta(Pianeta p) const { return pianeti[static_cast<int>(p)]; }
};

// Giorno, Giorni
// Given: the place and the local dates with their noons, in order.
// Returns: one record per date. Throws posizioni::FuoriIntervallo for a noon outside
//          1000-3000.
GiornoCielo Giorno(const Luogo& luogo, const GiornoLocale& giorno);
std::vector<GiornoCielo> Giorni(const Luogo& luogo, const std::vector<GiornoLocale>& giorni);

} // namespace cielo
