// Newton's interpolating polynomial through a few nodes, for quantities that vary smoothly
// over days (a body's apparent vector, its distances and phase): the divided differences
// are made once, then each value costs a Horner pass. Internal to the sky library.
#pragma once

#include <array>
#include <cstddef>

namespace cielo {

// How many nodes each interpolation goes through (nodi.h says how far apart and how close
// they keep the places).
inline constexpr int NODI_INTERPOLAZIONE = 7;

// Interpolante: C quantities interpolated together through the nodes.
template <std::size_t C> class Interpolante {
  public:
    using Valori = std::array<double, C>;
    using Ascisse = std::array<double, NODI_INTERPOLAZIONE>;
    using Ordinate = std::array<Valori, NODI_INTERPOLAZIONE>;

    Interpolante() = default;

    // Given: the nodes' abscissae (distinct, any unit; days from a centre here) and the
    // quantities at each. Makes the divided differences.
    Interpolante(const Ascisse& x, const Ordinate& y) : x_(x), differenze_(y) {
        for (int livello = 1; livello < NODI_INTERPOLAZIONE; ++livello) {
            for (int j = NODI_INTERPOLAZIONE - 1; j >= livello; --j) {
                const double passo = x_[j] - x_[j - livello];
                for (std::size_t c = 0; c < C; ++c) {
                    differenze_[j][c] = (differenze_[j][c] - differenze_[j - 1][c]) / passo;
                }
            }
        }
    }

    // Given: an abscissa in the nodes' unit. Returns: the C quantities interpolated there.
    Valori Valore(double x) const {
        Valori v = differenze_[NODI_INTERPOLAZIONE - 1];
        for (int j = NODI_INTERPOLAZIONE - 2; j >= 0; --j) {
            for (std::size_t c = 0; c < C; ++c) {
                v[c] = v[c] * (x - x_[j]) + differenze_[j][c];
            }
        }
        return v;
    }

  private:
    Ascisse x_{};
    Ordinate differenze_{};
};

} // namespace cielo
