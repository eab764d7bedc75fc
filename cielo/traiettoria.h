// A body's altitude over the two days around a local noon, cheap to sample: its equatorial
// direction interpolated between exact evaluations at 12h UT, turned by the sidereal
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

// Exact directions of one body at the whole Julian Days k (12h UT), each computed once
// and kept while the next dates still need it.
class Nodi {
  public:
    explicit Nodi(Corpo corpo) : corpo_(corpo) {}

    Corpo Di() const { return corpo_; }

    // Given: k, a whole Julian Day. Returns: the body's direction then.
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
    // Julian Day (UT) of a local noon. Samples the cheap altitude every two hours from 26
    // hours before noon to 26 hours after.
    Traiettoria(Nodi& nodi, const Luogo& luogo, double mezzogiorno);

    // The first down-crossing of the altitude (degrees) within 24 hours after noon and the
    // last up-crossing within 24 hours before it: Julian Day (UT), on the exact function.
    std::optional<double> Discesa(double altezza) const;
    std::optional<double> Salita(double altezza) const;

  private:
    static constexpr int PER_GIORNO = 12;               // samples a day
    static constexpr int MEZZO = PER_GIORNO + 1;        // the sample at noon
    static constexpr int CAMPIONI = 2 * PER_GIORNO + 3; // one beyond each end of the 48 hours
    static constexpr int NODI = 7;                      // a day apart around noon

    // The cheap curve works on the sine of the altitude, x days from noon.
    double SenoRapido(double x) const;
    double Esatta(double x) const; // Posizione's altitude, degrees
    static double X(int i) { return static_cast<double>(i - MEZZO) / PER_GIORNO; }

    std::vector<PuntoCurva> Punti(double altezza, int primo, int ultimo) const;
    std::optional<double> Raffina(double altezza, PuntoCurva a, PuntoCurva b, bool discesa) const;

    Corpo corpo_;
    Luogo luogo_;
    double mezzogiorno_;
    double sinLat_, cosLat_;
    std::array<double, NODI> xNodi_;         // days from noon
    std::array<Direzione, NODI> differenze_; // Newton's divided differences
    double tempoSiderale_;                   // local mean sidereal time at noon, radians
    std::array<double, CAMPIONI> campioni_;  // sines of the cheap altitudes at X(i)
};

} // namespace cielo
