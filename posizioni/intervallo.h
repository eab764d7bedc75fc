// The span of the precise positions: the years 1000 to 3000, where ERFA's planetary theory
// (eraPlan94) holds. Outside it nothing is computed and nothing is extrapolated.
#pragma once

#include <stdexcept>

namespace posizioni {

// Julian Days (UT) of the span's ends: 1 January 1000 and 1 January 3000 at 0h, both in
// the Gregorian calendar that the programs read and write dates in (proleptic before
// 1582), so that the dates the message names are the ones a user types. Both lie, in TT,
// within eraPlan94's thousand Julian years of J2000.0 (JD 2086295.0 TT to 2816795.0 TT).
inline constexpr double GIORNO_GIULIANO_MINIMO = 2086302.5;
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
