// Worst differences against a reference, kept per body and per era (1900-2100, or the rest
// of the span 1000-3000), printed when the test ends for the README's table.
#pragma once

#include "posizioni/corpi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace misura {

using posizioni::Corpo;

// Julian Days (UT) of 1 January 1900 and 1 January 2100, 0h.
constexpr double GIORNO_1900 = 2415020.5;
constexpr double GIORNO_2100 = 2488069.5;

// Given: a Julian Day (UT). Returns: 0 within 1900-2100, 1 elsewhere in the span.
inline int Epoca(double ut) {
    return ut >= GIORNO_1900 && ut < GIORNO_2100 ? 0 : 1;
}

// Given: two angles, degrees. Returns: their difference, -180 to 180.
inline double Differenza(double a, double b) {
    return std::remainder(a - b, 360.0);
}

inline const char* Nome(Corpo c) {
    static constexpr std::array<const char*, 4> NOMI = {"Sun", "Moon", "Mercury", "Venus"};
    return NOMI[static_cast<int>(c)];
}

// The largest of the differences seen, per body and era.
class Peggiori {
  public:
    explicit Peggiori(std::string grandezza) : grandezza_(std::move(grandezza)) {}

    // Given: the body, the moment (JD UT) and the absolute difference. Keeps the largest.
    void Aggiungi(Corpo corpo, double ut, double differenza) {
        double& p = peggiori_[static_cast<int>(corpo)][Epoca(ut)];
        p = std::max(p, differenza);
    }

    // Given: a body and an era. Returns: the largest difference seen (0 when none).
    double Di(Corpo corpo, int epoca) const { return peggiori_[static_cast<int>(corpo)][epoca]; }

    // Prints the largest differences, one line per body: 1900-2100, then the span.
    ~Peggiori() {
        for (int c = 0; c < 4; ++c) {
            std::printf("[worst] %-28s %-8s 1900-2100 %.4g   1000-3000 %.4g\n", grandezza_.c_str(),
                        Nome(static_cast<Corpo>(c)), peggiori_[c][0],
                        std::max(peggiori_[c][0], peggiori_[c][1]));
        }
    }

  private:
    std::string grandezza_;
    std::array<std::array<double, 2>, 4> peggiori_{};
};

} // namespace misura
