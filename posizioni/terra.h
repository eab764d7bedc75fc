// The Earth's state at a moment, which every apparent place needs: its heliocentric and
// barycentric place and velocity (eraEpv00), the Moon's geocentric place (eraMoon98) and
// the precession-nutation matrix. Exact at each moment, or tabulated over a span for the
// event searches, which ask tens of thousands of moments.
#pragma once

#include <vector>

namespace posizioni {

struct Terra {
    double eliocentrica[2][3]; // au, au/day, BCRS axes
    double baricentrica[2][3]; // au, au/day
    double luna[2][3];         // the Moon, geocentric, au, au/day (eraMoon98, GCRS)
    double npb[3][3];          // GCRS to the true equator and equinox of date
    double obliquitaVera;      // radians, mean obliquity plus nutation in obliquity
};

// TerraEsatta
// Given: a Julian Day (TT). Returns: the Earth's state: eraEpv00, eraMoon98 and IAU
// 2006/2000A precession-nutation (eraPn06a).
Terra TerraEsatta(double giornoGiulianoTt);

// TerraTabulata: the Earth's state over a span for the searches, at a tenth of
// TerraEsatta's cost. The Earth swings monthly about the Earth-Moon barycentre (4700 km,
// 27.3 days), which a table would have to follow closely; the barycentre itself moves
// smoothly. So the table holds the barycentre (eraEpv00's Earth plus the Moon's share of
// eraMoon98), every NODO days, and each moment takes it by an eight-point Lagrange
// polynomial less the Moon's share at that moment: within 15 km of eraEpv00's Earth,
// 0.02" seen from 1 au, 0.06" from Venus at its closest. The nutation is IAU 2000B (eraNut00b, within a
// milli-arc-second of 2000A) with IAU 2006 precession, evaluated at each moment.
class TerraTabulata {
  public:
    static constexpr double NODO = 16; // days

    // Given: the span, Julian Days (TT). Evaluates eraEpv00 at the nodes that cover it.
    TerraTabulata(double daTt, double aTt);

    // Given: a Julian Day (TT). Returns: the Earth's state; exact (TerraEsatta) outside the
    // span tabulated.
    Terra TerraAl(double giornoGiulianoTt) const;

  private:
    struct Nodo {
        double eliocentrica[2][3]; // the Earth-Moon barycentre
        double baricentrica[2][3];
    };
    double inizio_ = 0; // the first node, Julian Day (TT)
    std::vector<Nodo> nodi_;
};

} // namespace posizioni
