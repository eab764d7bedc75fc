// The stretch of an evening or a morning an observer of Mercury and Venus watches: from
// sunset to the end of nautical twilight (the Sun's centre 12 degrees below the horizon),
// or in the morning from the start of nautical twilight to sunrise; where the Sun does not
// get that low, the night's end of the stretch is the Sun's lowest point.
#pragma once

#include "cielo/giorno.h"

#include <optional>

namespace cielo {

// Altitude of the Sun's centre at the end and the start of nautical twilight, degrees.
inline constexpr double CREPUSCOLO_NAUTICO = -12.0;

// A stretch of time, Julian Days (UT), inizio <= fine.
struct Arco {
    double inizio;
    double fine;
};

// ArcoDellaSera
// Given: the place and a local date's record.
// Returns: the evening's stretch: from the sunset (the first after the Sun's transit) to the
//          first fall of the Sun's centre through -12 degrees after it, or, where the Sun
//          does not reach -12 degrees within 24 hours of its transit, to its lowest point,
//          the lower culmination after the transit. Without a sunset (the Sun up all day,
//          or down all day) it starts at the record's evening moment (GiornoCielo::sera)
//          and is that moment alone when the Sun stays above -6 degrees. None when the
//          record has no evening moment.
// Throws posizioni::FuoriIntervallo outside 1000-3000.
std::optional<Arco> ArcoDellaSera(const Luogo& luogo, const GiornoCielo& giorno);

// ArcoDelMattino
// Given: as ArcoDellaSera.
// Returns: the mirror image before the transit: from the last rise of the Sun's centre
//          through -12 degrees before the sunrise, or the Sun's lowest point before the
//          transit, to the sunrise (or the record's morning moment).
// Throws as ArcoDellaSera.
std::optional<Arco> ArcoDelMattino(const Luogo& luogo, const GiornoCielo& giorno);

} // namespace cielo
