// Cost of one planet's full computation (both evaluations and the panel texts) and of
// the one-day step.
#include "astro/calendario.h"
#include "astro/pannello.h"
#include "astro/procedura.h"

#include <benchmark/benchmark.h>

namespace {

const astro::DataOra ESEMPIO{"24", "3", "2020", "12", "0"};

void BM_ProceduraPianeta(benchmark::State& state) {
    for (auto _ : state) {
        const double JD = astro::IstanteImmesso(ESEMPIO);
        auto testi = astro::TestiDelPannello(astro::OsservaPianeta(astro::VENERE, JD), ".");
        benchmark::DoNotOptimize(testi);
    }
}
BENCHMARK(BM_ProceduraPianeta);

void BM_GiornoSuccessivo(benchmark::State& state) {
    for (auto _ : state) {
        auto dopo = astro::GiornoSuccessivo(ESEMPIO);
        benchmark::DoNotOptimize(dopo);
    }
}
BENCHMARK(BM_GiornoSuccessivo);

} // namespace
