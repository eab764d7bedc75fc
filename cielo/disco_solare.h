// Mercury or Venus on the Sun's disc: the planet's place relative to the Sun's centre,
// from the Earth's centre or from an observer, exactly at a moment or interpolated over a
// window of about a day around a transit.
#pragma once

#include "cielo/chebyshev.h"
#include "posizioni/corpi.h"
#include "posizioni/istante.h"

#include <optional>
#include <vector>

namespace cielo {

// The planet seen against the Sun at one moment. x and y are the gnomonic coordinates of
// the planet's centre on the plane touching the sky at the Sun's centre, arc-seconds, x
// towards the east (increasing right ascension), y towards the celestial north, on the
// true equator of date; the centre distance is atan(hypot(x, y)), exactly.
struct PostoSulSole {
    double x;
    double y;
    double raggioSole;    // the Sun's apparent radius, arc-seconds (696 000 km at its distance)
    double raggioPianeta; // the planet's apparent radius, arc-seconds
    double altezzaSole;   // from an observer: the geometric altitude of the Sun's centre,
                          // degrees; 0 from the Earth's centre
};

// Given: the place. Returns: the apparent distance of the planet's centre from the Sun's,
//        arc-seconds.
double DistanzaCentri(const PostoSulSole& posto);

// PostoEsatto
// Given: Mercury or Venus, a Julian Day (UT) in 1000-3000, and the observer (none: the
//        Earth's centre).
// Returns: the planet's place on the Sun from the precise apparent places (for an observer,
//          the topocentric ones). Throws posizioni::FuoriIntervallo outside 1000-3000.
PostoSulSole PostoEsatto(posizioni::Corpo pianeta, double giornoGiulianoUt,
                         const std::optional<posizioni::Osservatore>& osservatore);

// AngoloPoloEclittica
// Given: a Julian Day (UT) in 1000-3000.
// Returns: the position angle of the north pole of the ecliptic of date seen at the Sun's
//          centre, degrees from the celestial north through east; the ecliptic crosses the
//          disc at right angles to it.
double AngoloPoloEclittica(double giornoGiulianoUt);

// The place interpolated over a window: PostoEsatto at the window's Chebyshev nodes, then
// the interpolant. Over a day, 5 nodes from the Earth's centre and 13 from a place (the
// diurnal parallax) leave errors of some micro-arc-seconds.
class MotoSulSole {
  public:
    // Given: the planet, the window [a, b] (Julian Days, UT, within 1000-3000, b - a of
    //        about a day) and the observer (none: the Earth's centre). Throws
    //        posizioni::FuoriIntervallo when the window leaves 1000-3000.
    MotoSulSole(posizioni::Corpo pianeta, double a, double b,
                const std::optional<posizioni::Osservatore>& osservatore);

    double Inizio() const { return a_; }
    double Fine() const { return b_; }

    // Given: a Julian Day within the window. Returns: the interpolated place.
    PostoSulSole Posto(double giornoGiulianoUt) const;

    // Given: a Julian Day within the window. Returns: the interpolated centre distance,
    //        arc-seconds.
    double Distanza(double giornoGiulianoUt) const;

  private:
    // Given: the window and the exact places at its nodes.
    MotoSulSole(double a, double b, const std::vector<PostoSulSole>& posti);

    double a_, b_;
    Chebyshev x_, y_, raggioSole_, raggioPianeta_, altezzaSole_;
};

} // namespace cielo
