// The span of the precise positions: the years 1000 to 3000, where ERFA's planetary theory
// (eraPlan94) holds. Outside it nothing is computed and nothing is extrapolated.
#pragma once

#include <stdexcept>

namespace posizioni {

// Julian Days (UT) of the span's ends: 1 January 1000 at 0h (Julian calendar) and
// 1 January 3000 at 0h (Gregorian calendar). Both lie, in TT, within eraPlan94's thousand
// Julian years of J2000.0.
inline constexpr double GIORNO_GIULIANO_MINIMO = 2086307.5;
inline constexpr double GIORNO_GIULIANO_MASSIMO = 2816787.5;

inline constexpr const char* MESSAGGIO_FUORI_INTERVALLO_PRECISO =
    "Data fuori dall'intervallo dei calcoli precisi (dal 1° gennaio 1000 al 1° gennaio 3000)";

// Raised by every precise computation asked for a moment outside the span (or not finite).
class FuoriIntervallo : public std::runtime_error {
  public:
    FuoriIntervallo() : std::runtime_error(MESSAGGIO_FUORI_INTERVALLO_PRECISO) {}
};

// Given: a Julian Day (UT). Returns: true when it lies within the span, ends included.
bool NelIntervallo(double giornoGiulianoUt);

// Given: a Julian Day (UT). Throws FuoriIntervallo when it is outside the span.
void VerificaIntervallo(double giornoGiulianoUt);

} // namespace posizioni
