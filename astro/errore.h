// The one error of the computation: a moment the model cannot evaluate.
#pragma once

#include <stdexcept>

namespace astro {

// Message shown to the user, in Italian like every text of the program.
inline constexpr const char* MESSAGGIO_FUORI_INTERVALLO = "Data fuori dall'intervallo di calcolo";

// Raised when a moment lies outside the range of the mean-element model: a non-finite
// Julian Day, an eccentricity at or beyond 1, the square root of a negative number, a
// quadrant loop that would not end, or a panel number too large for its 16-bit rounding.
class ErroreCalcolo : public std::runtime_error {
  public:
    ErroreCalcolo() : std::runtime_error(MESSAGGIO_FUORI_INTERVALLO) {}
};

} // namespace astro
