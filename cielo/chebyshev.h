// A smooth function of time on an interval replaced by its Chebyshev interpolant: the
// function is evaluated once at the interval's Chebyshev nodes, and the interpolant costs a
// few multiplications wherever it is asked for afterwards.
#pragma once

#include <vector>

namespace cielo {

class Chebyshev {
  public:
    // Nodi
    // Given: the interval [a, b] (any unit, a < b) and the number of nodes n >= 1.
    // Returns: the n Chebyshev nodes of the first kind in [a, b], from b down to a.
    static std::vector<double> Nodi(double a, double b, int n);

    // Given: [a, b] and the function's values at Nodi(a, b, n), in the same order (n >= 1).
    Chebyshev(double a, double b, const std::vector<double>& valori);

    // Given: a point (best within [a, b]). Returns: the interpolant of degree n - 1 there.
    double operator()(double t) const;

  private:
    double centro_, semiampiezza_;
    std::vector<double> coefficienti_;
};

} // namespace cielo
