// The exact places behind the day records: the Sun, Mercury and Venus from posizioni at
// every other whole Julian Day (12h UT), with the Moon for the sky's brightness, each node
// computed once and kept while the next dates still need it, and their interpolation
// through the seven nodes nearest a moment. A day record asks hundreds of places; only the
// nodes pay for the precise positions, half a node a date. Internal to the sky library.
#pragma once

#include "cielo/corpi.h"
#include "cielo/interpolazione.h"
#include "posizioni/istante.h"
#include "posizioni/terra.h"

#include <array>

namespace cielo {

// Days between nodes. Two keep Mercury's interpolated place within 0.05" of the exact one
// (one day 0.003", three 0.5"), at half the cost of daily nodes.
inline constexpr int PASSO_NODI = 2;

// The quantities interpolated for each body: its apparent geocentric vector (au, true
// equator and equinox of date) and the Greenwich apparent sidereal time less the Earth
// rotation angle (radians; slow, the same for every body).
inline constexpr std::size_t VETTORE_E_SIDERALE = 4;
// And for each planet: its distance from the Sun (au) and the illuminated fraction of its
// disc. Not the phase angle: near inferior conjunction it turns sharply through its
// maximum, which no polynomial through the nodes follows, while the fraction,
// (1 + cos i) / 2, stays smooth.
inline constexpr std::size_t GRANDEZZE_PIANETA = 2;
// The Moon's geocentric vector, au: ERFA's eraMoon98 (the one the Earth's state holds)
// turned to the mean equator of date by the precession. Its light needs its place to a degree or so; through seven nodes two days
// apart its direction stays within 0.001 degrees of eraMoon98's own.
inline constexpr std::size_t VETTORE_LUNA = 3;

// The bodies interpolated around a moment, in days from it.
struct Intorno {
    double centro;                                             // Julian Day (UT)
    double obliquita;                                          // true, radians, at the node nearest
    std::array<Interpolante<VETTORE_E_SIDERALE>, 3> corpi;     // by Corpo
    std::array<Interpolante<GRANDEZZE_PIANETA>, 2> grandezze;  // by Pianeta
    Interpolante<VETTORE_LUNA> luna;
};

// The planet's figures at a moment interpolated from the nodes.
struct FigurePianeta {
    double magnitudine; // Mallama & Hilton, from the distances and the phase angle
    double fase;        // illuminated fraction, 0 to 1
};

// FigureAl
// Given: the bodies around a moment, a planet, and days from the moment.
// Returns: its magnitude and illuminated fraction then, the phase angle taken from the
//          fraction (i = 2 acos √k), within 0.005 magnitude of the exact places' also
//          through inferior conjunction.
FigurePianeta FigureAl(const Intorno& intorno, Pianeta pianeta, double giorni);

class Nodi {
  public:
    // Given: the first and the last moment (Julian Days, UT) around which places will be
    // asked. Tabulates the Earth over them, with the nodes' margins (posizioni's
    // TerraTabulata: IAU 2000B nutation, the Earth's place to a few km).
    Nodi(double da, double a);

    // Attorno
    // Given: a moment, Julian Day (UT).
    // Returns: the bodies interpolated through the seven nodes nearest it (kept within
    //          1000-3000 at the span's ends). Within 0.05" of the exact places (Mercury's
    //          worst, Venus's 0.003", the Sun's 0.002") and 0.06" of the Earth's table, save
    //          within a few degrees of the Sun, where the Sun's bending of the light changes
    //          within hours and the interpolation is off by up to 2".
    // Throws posizioni::FuoriIntervallo for a moment outside 1000-3000.
    Intorno Attorno(double centro);

  private:
    struct Nodo {
        std::array<Interpolante<VETTORE_E_SIDERALE>::Valori, 3> corpi;
        std::array<Interpolante<GRANDEZZE_PIANETA>::Valori, 2> grandezze;
        Interpolante<VETTORE_LUNA>::Valori luna;
        double obliquita;
    };

    // Given: a node's number n, at the Julian Day n * PASSO_NODI (12h UT) within 1000-3000.
    // Returns: the node, computed once.
    const Nodo& DelNumero(long long numero);

    static constexpr int TENUTI = 16; // nodes kept
    posizioni::TerraTabulata terra_;
    std::array<long long, TENUTI> numeri_{};
    std::array<Nodo, TENUTI> nodi_{};
    int pieni_ = 0;
    int prossimo_ = 0;
};

} // namespace cielo
