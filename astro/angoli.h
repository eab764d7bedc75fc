// Angles of the method: its constants, the reduction to 0..360 degrees and the quadrant loop.
// The method fixes pi to ten digits; it is used as it
// stands in every conversion and quadrant test, never the full-precision value.
#pragma once

namespace astro {

inline constexpr double PI = 3.141592654;
inline constexpr double MEZZO_PI = 3.141592654 / 2;
inline constexpr double GIRO = 6.283185308;

// Degrees to radians as the method writes it: x * pi / 180.
constexpr double Radianti(double gradi) {
    return (gradi * PI) / 180;
}

// A mean longitude or anomaly reduced into 0 <= x < 360 degrees.
double Riduci360(double gradi);

// Adds pi to an angle (radians) until it lies within pi/2 of the reference angle.
// The method's loop only adds and stops at the first value that fits. Bounded: an
// angle that would need more than a few hundred half-turns means the moment lies
// outside the model's range, and ErroreCalcolo is thrown.
double NelSemigiro(double angolo, double riferimento);

} // namespace astro
