#include "cielo/chebyshev.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace cielo {

namespace {

// The angle of node k of n on the half-circle, radians.
double Angolo(int k, int n) { return std::numbers::pi * (k + 0.5) / n; }

} // namespace

std::vector<double> Chebyshev::Nodi(double a, double b, int n) {
    std::vector<double> nodi;
    for (int k = 0; k < n; ++k) {
        nodi.push_back((a + b) / 2 + (b - a) / 2 * std::cos(Angolo(k, n)));
    }
    return nodi;
}

Chebyshev::Chebyshev(double a, double b, const std::vector<double>& valori)
    : centro_((a + b) / 2), semiampiezza_((b - a) / 2) {
    const int n = static_cast<int>(valori.size());
    for (int j = 0; j < n; ++j) {
        double somma = 0;
        for (int k = 0; k < n; ++k) {
            somma += valori[k] * std::cos(j * Angolo(k, n));
        }
        coefficienti_.push_back(2 * somma / n);
    }
}

double Chebyshev::operator()(double t) const {
    // Clenshaw's recurrence on u in [-1, 1], down to the first coefficient, which counts half.
    const double u = (t - centro_) / semiampiezza_;
    double b1 = 0;
    double b2 = 0;
    for (std::size_t j = coefficienti_.size() - 1; j >= 1; --j) {
        const double b0 = 2 * u * b1 - b2 + coefficienti_[j];
        b2 = b1;
        b1 = b0;
    }
    return coefficienti_[0] / 2 + u * b1 - b2;
}

} // namespace cielo
