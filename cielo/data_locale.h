// Local calendar dates and their noons: the caller's time-zone code (Qt) turns each local
// date into the Universal Time of its local noon; the sky library needs nothing else of
// the time zone.
#pragma once

#include <compare>

namespace cielo {

// A date of the Gregorian calendar in the place's time zone.
struct DataLocale {
    int anno;
    int mese;   // 1 to 12
    int giorno; // 1 to 31

    auto operator<=>(const DataLocale&) const = default;
};

// A local date and the Julian Day (UT) of its local noon, 12:00 local time.
struct GiornoLocale {
    DataLocale data;
    double mezzogiorno;
};

} // namespace cielo
