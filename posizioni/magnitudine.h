// Apparent visual magnitude of Mercury and Venus by Mallama & Hilton (2018), "Computing
// apparent planetary magnitudes for The Astronomical Almanac", Astronomy and Computing 25,
// 10-24.
#pragma once

#include "posizioni/corpi.h"

namespace posizioni {

// MagnitudinePianeta
// Given: Mercury or Venus, its distance from the Sun r and from the Earth delta (au), and
//        the phase angle (degrees, 0 to 180).
// Returns: V = 5 log10(r delta) + the planet's phase curve: Mercury's sixth-degree
//          polynomial; Venus's two branches (up to 163.7 degrees, and beyond).
double MagnitudinePianeta(Corpo pianeta, double r, double delta, double angoloFase);

// AngoloDiFaseDaFase
// Given: the illuminated fraction k of the disc (0 to 1).
// Returns: the phase angle, degrees: i = 2 acos sqrt(k), from k = (1 + cos i) / 2 = cos^2(i/2);
//          exact near k = 0, where acos(2k - 1) loses the angle's last digits. The searches
//          interpolate the fraction, smooth through inferior conjunction, and take the angle
//          from it.
double AngoloDiFaseDaFase(double fase);

} // namespace posizioni
