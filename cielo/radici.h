// The one bracketing-and-refinement routine of the event searches: a function of time is
// sampled at a fixed step, and each sign change or each turning point between samples is
// refined by Boost.Math (TOMS 748 for roots, Brent for extrema). Every loop is bounded.
#pragma once

#include <functional>
#include <vector>

namespace cielo {

using FunzioneDelTempo = std::function<double(double)>; // Julian Day -> value

// A refined turning point of a function.
struct Svolta {
    double t;       // Julian Day
    double valore;  // the function there
    bool massimo;   // a maximum, else a minimum
};

// Radici
// Given: f, the interval [a, b] (Julian Days), the sampling step (days, > 0: f must change
//        sign at most once within a step for every root to be found) and the width to which
//        each root is refined (days).
// Returns: the moments in (a, b] where f changes sign between consecutive samples, in
//          order; a sample exactly at 0 counts once. At most (b - a) / step + 1 samples.
std::vector<double> Radici(const FunzioneDelTempo& f, double a, double b, double passo,
                           double larghezza = 1e-7);

// Svolte
// Given: f, [a, b] and the step (days; f must turn at most once within two steps).
// Returns: the strict local maxima and minima of f inside (a, b), in order: each sample
//          above (or below) both neighbours is refined by Brent's method between them, to
//          about 1e-5 of the step (taken on the time from the sample, so that the Julian
//          Day's size costs no precision).
std::vector<Svolta> Svolte(const FunzioneDelTempo& f, double a, double b, double passo);

} // namespace cielo
