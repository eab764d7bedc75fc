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

namespace {

void BM_CalcolaPianeta(benchmark::State& state) {
    const double T = astro::SecoliGiuliani(2458933.0);
    for (auto _ : state) {
        auto c = astro::CalcolaPianeta(astro::VENERE, T);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CalcolaPianeta);

void BM_TestiDelPannello(benchmark::State& state) {
    const auto o = astro::OsservaPianeta(astro::VENERE, 2458933.0);
    for (auto _ : state) {
        auto testi = astro::TestiDelPannello(o, ".");
        benchmark::DoNotOptimize(testi);
    }
}
BENCHMARK(BM_TestiDelPannello);

void BM_IstanteImmesso(benchmark::State& state) {
    for (auto _ : state) {
        auto jd = astro::IstanteImmesso(ESEMPIO);
        benchmark::DoNotOptimize(jd);
    }
}
BENCHMARK(BM_IstanteImmesso);

} // namespace
