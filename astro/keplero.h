// The method's Kepler step, shared by the Sun and the planets: the eccentric anomaly in
// closed form and the true anomaly from it, each put into the right half-turn.
#pragma once

namespace astro {

struct Anomalie {
    double E; // eccentric anomaly, radians
    double v; // true anomaly, radians
};

// AnomalieDiKeplero
// Given: the mean anomaly M, radians, in 0 <= M < 2 pi, and the eccentricity e, |e| < 1.
// Returns: E = arctan(sin M / (cos M - e)), put within pi/2 of M, and
//          v = 2 arctan(sqrt((1 + e) / (1 - e)) tan(E / 2)), put within pi/2 of E; radians,
//          not reduced.
// Throws ErroreCalcolo where a quadrant loop would not end (see NelSemigiro).
Anomalie AnomalieDiKeplero(double M, double e);

} // namespace astro
