// The Sun's geocentric position by low-precision mean elements.
#pragma once

namespace astro {

// TERRESTRE
// Given: T, Julian centuries from JD 2415020.0.
// Returns: through longitudine, the Sun's true geocentric longitude in radians, not
//          reduced (about -0.034 to 2 pi + 0.034); through distanza, the Earth-Sun
//          distance in astronomical units.
// Throws ErroreCalcolo where the Earth's eccentricity leaves (-1, 1) or a result is not
// finite (T beyond about -3011.4 or +2679.7 centuries: the years -299246 and +269869).
void TERRESTRE(double T, double& longitudine, double& distanza);

} // namespace astro
