// Peer figure: the same quantities of Venus (diameter, phase, elongation) from libnova's
// full planetary series, to put the mean-element procedure's cost beside.
#include <benchmark/benchmark.h>

#include <libnova/angular_separation.h>
#include <libnova/solar.h>
#include <libnova/venus.h>

namespace {

constexpr double JD_ESEMPIO = 2458933.0; // 2020 March 24, 12:00 UT

void BM_LibnovaVenere(benchmark::State& state) {
    for (auto _ : state) {
        ln_equ_posn venere{};
        ln_equ_posn sole{};
        ln_get_venus_equ_coords(JD_ESEMPIO, &venere);
        ln_get_solar_equ_coords(JD_ESEMPIO, &sole);
        const double elongazione = ln_get_angular_separation(&venere, &sole);
        const double diametro = 2 * ln_get_venus_sdiam(JD_ESEMPIO);
        const double fase = ln_get_venus_disk(JD_ESEMPIO);
        benchmark::DoNotOptimize(elongazione);
        benchmark::DoNotOptimize(diametro);
        benchmark::DoNotOptimize(fase);
    }
}
BENCHMARK(BM_LibnovaVenere);

} // namespace
