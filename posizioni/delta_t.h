// Delta T = TT - UT, the difference between the uniform time of the ephemerides and the
// time kept by the Earth's rotation, by the polynomials of Espenak & Meeus (2006), "Five
// Millennium Canon of Solar Eclipses: -1999 to +3000", NASA/TP-2006-214141, section 2.6:
// the model of NASA's eclipse and transit canons.
#pragma once

namespace posizioni {

// DeltaT
// Given: a Julian Day (UT).
// Returns: Delta T, seconds. The canon's argument is the decimal year y = year +
//          (month - 0.5) / 12; it is taken here as the continuous 2000 + (JD - 2451544.5) /
//          365.2425, which differs from it by a fraction of a day.
double DeltaT(double giornoGiulianoUt);

// Given: a Julian Day (UT). Returns: the same moment in TT, Julian Day.
double TempoTerrestre(double giornoGiulianoUt);

} // namespace posizioni
