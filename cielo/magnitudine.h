// Apparent visual magnitude of Mercury and Venus by Mallama & Hilton (2018), "Computing
// apparent planetary magnitudes for The Astronomical Almanac", Astronomy and Computing 25,
// 10-24.
#pragma once

#include "cielo/corpi.h"

namespace cielo {

// Phase angle, degrees: the angle Sun-planet-Earth, from r, delta and R (AU) by the law
// of cosines.
double AngoloDiFase(double r, double delta, double R);

// Magnitudine
// Given: the planet, its distance from the Sun r and from the Earth delta (AU), and the
//        phase angle (degrees, 0 to 180).
// Returns: V = 5 log10(r delta) + the planet's phase curve: Mercury's sixth-degree
//          polynomial; Venus's two branches (up to 163.7 degrees, and beyond).
double Magnitudine(Pianeta pianeta, double r, double delta, double angoloFase);

// The magnitude at a moment (Julian Day, UT), from the window's computation.
double MagnitudineAl(Pianeta pianeta, double giornoGiuliano);

// The magnitude from one evaluation of the planet (its r, delta and the Sun's R).
double MagnitudineDa(Pianeta pianeta, const astro::CircostanzePianeta& circostanze);

} // namespace cielo
