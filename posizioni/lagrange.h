// Lagrange interpolation on nodes one unit apart: the weights that, applied to the values
// at the nodes, give the polynomial through them at any abscissa.
#pragma once

#include <array>

namespace posizioni {

// PesiLagrange
// Given: the abscissa x and the first of N consecutive integer nodes, primo .. primo+N-1
//        (in units of the node spacing).
// Returns: the N weights; the value at x is the sum of weight i times the value at node
//          primo+i. Exact (one weight 1, the others 0) at a node.
template <int N> std::array<double, N> PesiLagrange(double x, long long primo) {
    std::array<double, N> pesi{};
    for (int i = 0; i < N; ++i) {
        double w = 1;
        const auto xi = static_cast<double>(primo + i);
        for (int j = 0; j < N; ++j) {
            if (j != i) {
                w *= (x - static_cast<double>(primo + j)) / (xi - static_cast<double>(primo + j));
            }
        }
        pesi[static_cast<std::size_t>(i)] = w;
    }
    return pesi;
}

} // namespace posizioni
