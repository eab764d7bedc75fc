// The crossings of an altitude by a body over the two days around a moment: its altitude
// curve (curva.h) sampled every two hours, each sign change and each turn near the
// altitude refined by Boost.Math. Internal to the library (momenti.cpp and giorno.cpp).
#pragma once

#include "cielo/curva.h"

#include <array>
#include <optional>
#include <vector>

namespace cielo {

// A point of an altitude curve: days from the anchor, and the sine of the altitude less
// the event's.
struct PuntoCurva {
    double giorni;
    double scarto;
};

class Traiettoria {
  public:
    // Given: the body's curve from the place and the anchor, days from the curve's centre.
    // Samples the altitude every two hours from 26 hours before the anchor to 26 after.
    Traiettoria(const Curva& curva, double ancora);

    // The first down-crossing of the altitude (degrees) within 24 hours after the anchor
    // and the last up-crossing within 24 hours before it: Julian Day (UT), the curve's
    // altitude at the event's to 4e-7 degrees or better; none when there is no such
    // crossing.
    std::optional<double> Discesa(double altezza) const;
    std::optional<double> Salita(double altezza) const;

  private:
    static constexpr int PER_GIORNO = 12;               // samples a day
    static constexpr int MEZZO = PER_GIORNO + 1;        // the sample at the anchor
    static constexpr int CAMPIONI = 2 * PER_GIORNO + 3; // one beyond each end of the 48 hours

    // Given: a sample's index. Returns: its time, days from the anchor.
    static double GiorniDi(int i) { return static_cast<double>(i - MEZZO) / PER_GIORNO; }
    // Given: days from the anchor. Returns: the sine of the altitude there.
    double Seno(double giorni) const { return curva_.SenoAltezza(ancora_ + giorni); }

    // The samples from primo to ultimo and the turns between them near the altitude, in
    // time order.
    std::vector<PuntoCurva> Punti(double altezza, int primo, int ultimo) const;
    // The crossing between two points on either side of the altitude: Julian Day (UT).
    double Raffina(double altezza, PuntoCurva a, PuntoCurva b) const;

    const Curva& curva_;
    double ancora_;
    std::array<double, CAMPIONI> campioni_; // sines of the altitudes at GiorniDi(i)
};

} // namespace cielo
