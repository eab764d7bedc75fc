#include "posizioni/terra.h"

#include "posizioni/lagrange.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace posizioni {

namespace {

constexpr int PUNTI = 8; // nodes of each interpolation
constexpr int META = PUNTI / 2;

// The Moon's share of the Earth-Moon system's mass, 1 / (1 + 81.30057): the barycentre
// lies this fraction of the way from the Earth to the Moon.
constexpr double QUOTA_LUNA = 1 / (1 + 81.30057);

} // namespace

Terra TerraEsatta(double tt) {
    Terra t{};
    eraEpv00(tt, 0, t.eliocentrica, t.baricentrica);
    eraMoon98(tt, 0, t.luna);
    double dpsi = 0;
    double deps = 0;
    double epsa = 0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
    eraPn06a(tt, 0, &dpsi, &deps, &epsa, rb, rp, rbp, rn, t.npb);
    t.obliquitaVera = epsa + deps;
    return t;
}

TerraTabulata::TerraTabulata(double daTt, double aTt) {
    if (!(aTt >= daTt) || !std::isfinite(daTt) || !std::isfinite(aTt)) {
        return;
    }
    inizio_ = std::floor(daTt / NODO) * NODO - (META - 1) * NODO;
    const auto quanti = static_cast<long long>(std::ceil((aTt - inizio_) / NODO)) + META + 1;
    nodi_.resize(static_cast<std::size_t>(quanti));
    for (long long i = 0; i < quanti; ++i) {
        Nodo& n = nodi_[static_cast<std::size_t>(i)];
        const double tt = inizio_ + static_cast<double>(i) * NODO;
        double luna[2][3];
        eraEpv00(tt, 0, n.eliocentrica, n.baricentrica);
        eraMoon98(tt, 0, luna);
        for (int k = 0; k < 2; ++k) {
            for (int c = 0; c < 3; ++c) {
                n.eliocentrica[k][c] += QUOTA_LUNA * luna[k][c];
                n.baricentrica[k][c] += QUOTA_LUNA * luna[k][c];
            }
        }
    }
}

Terra TerraTabulata::TerraAl(double tt) const {
    const double x = (tt - inizio_) / NODO;
    const long long primo = static_cast<long long>(std::floor(x)) - (META - 1);
    if (nodi_.empty() || !(x >= 0) || primo < 0 ||
        primo + PUNTI > static_cast<long long>(nodi_.size())) {
        return TerraEsatta(tt);
    }
    // Lagrange's weights for the eight nodes around x.
    const auto pesi = PesiLagrange<PUNTI>(x, primo);
    Terra t{};
    eraMoon98(tt, 0, t.luna);
    for (int k = 0; k < 2; ++k) {
        for (int c = 0; c < 3; ++c) {
            t.eliocentrica[k][c] = -QUOTA_LUNA * t.luna[k][c];
            t.baricentrica[k][c] = -QUOTA_LUNA * t.luna[k][c];
        }
    }
    for (int i = 0; i < PUNTI; ++i) {
        const Nodo& n = nodi_[static_cast<std::size_t>(primo + i)];
        for (int k = 0; k < 2; ++k) {
            for (int c = 0; c < 3; ++c) {
                t.eliocentrica[k][c] += pesi[static_cast<std::size_t>(i)] * n.eliocentrica[k][c];
                t.baricentrica[k][c] += pesi[static_cast<std::size_t>(i)] * n.baricentrica[k][c];
            }
        }
    }
    double dpsi = 0;
    double deps = 0;
    double epsa = 0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
    eraNut00b(tt, 0, &dpsi, &deps);
    eraPn06(tt, 0, dpsi, deps, &epsa, rb, rp, rbp, rn, t.npb);
    t.obliquitaVera = epsa + deps;
    return t;
}

} // namespace posizioni
