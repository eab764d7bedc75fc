// A body's altitude over the two days around a local noon, cheap to sample: its equatorial
// direction interpolated between exact evaluations at 0h and 12h UT, turned by the sidereal
// time. The crossings of an altitude are bracketed on this curve and refined on the exact
// one. Internal to the library (momenti.cpp and giorno.cpp).
#pragma once

#include "cielo/coordinate.h"

#include <array>
#include <optional>
#include <vector>

namespace cielo {

using Direzione = std::array<double, 3>; // equatorial unit vector of date

// A point of an altitude curve: days from noon, and the altitude less the event's (degrees).
struct PuntoCurva {
    double x;
    double g;
};

// Exact directions of one body at the Julian Days k / 2 (0h and 12h UT), each computed once
// and kept while the next dates still need it.
class Nodi {
  public:
    explicit Nodi(Corpo corpo) : corpo_(corpo) {}

    Corpo Di() const { return corpo_; }

    // Given: k, the node's Julian Day times 2. Returns: the direction at that Julian Day.
    const Direzione& A(long long k);

  private:
    static constexpr int QUANTI = 16;
    Corpo corpo_;
    std::array<long long, QUANTI> indici_{};
    std::array<Direzione, QUANTI> direzioni_{};
    int pieni_ = 0;
    int prossimo_ = 0;
};

class Traiettoria {
  public:
    // Given: the body's nodes (their cache is shared by consecutive dates), the place and the
    // Julian Day (UT) of a local noon. Samples the cheap altitude from 25 hours before noon
    // to 25 hours after.
    Traiettoria(Nodi& nodi, const Luogo& luogo, double mezzogiorno);

    // The first down-crossing of the altitude (degrees) within 24 hours after noon and the
    // last up-crossing within 24 hours before it: Julian Day (UT), on the exact function.
    std::optional<double> Discesa(double altezza) const;
    std::optional<double> Salita(double altezza) const;

  private:
    static constexpr int PER_GIORNO = 24;               // samples a day
    static constexpr int MEZZO = PER_GIORNO + 1;        // the sample at noon
    static constexpr int CAMPIONI = 2 * PER_GIORNO + 3; // one beyond each end of the 48 hours

    double Rapida(double x) const; // cheap altitude, degrees, x days from noon
    double Esatta(double x) const; // Posizione's altitude, degrees
    static double X(int i) { return static_cast<double>(i - MEZZO) / PER_GIORNO; }

    std::vector<PuntoCurva> Punti(double altezza, int primo, int ultimo) const;
    std::optional<double> Raffina(double altezza, PuntoCurva a, PuntoCurva b, bool discesa) const;

    Corpo corpo_;
    Luogo luogo_;
    double mezzogiorno_;
    double sinLat_, cosLat_;
    double primoNodo_;                      // days from noon to the first node
    std::array<Direzione, 7> nodi_;         // seven nodes half a day apart around noon
    double tempoSiderale_;                  // local mean sidereal time at noon, radians
    std::array<double, CAMPIONI> campioni_; // cheap altitudes at X(i)
};

} // namespace cielo
