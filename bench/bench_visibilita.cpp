// Visibility from Rome: twenty years of first and last visibilities by the naked eye (the
// evenings and mornings from 150 days before to 150 days after, then the apparitions
// paired by conjunction), the work of `effemeridi --eventi --luogo` for those kinds; and a
// year of daily windows of both planets through the eye and binoculars, the work of
// `effemeridi --visibilita --giorni 365`. The peer, swetest -hev1...4 for the same twenty
// years and kinds (eight calls, -at0,15,40,0 -obs36,1), is timed beside it by hand
// (docs/prestazioni.md): 5.2 to 6.1 s of user time against 0.24 to 0.29 s here, some 21
// times slower (goal: 20 times); the year of windows 50 ms (goal: under 100 ms).
#include "cielo/finestre.h"

#include <benchmark/benchmark.h>
#include <erfa.h>

#include <cmath>
#include <vector>

namespace {

constexpr cielo::Luogo ROMA{41.9, 12.5, 50};

// The local dates of Rome's mean solar days from a Julian Day at 0h, with their noons.
std::vector<cielo::GiornoLocale> Giorni(double primo, int quanti) {
    std::vector<cielo::GiornoLocale> giorni;
    for (int n = 0; n < quanti; ++n) {
        const double giorno = primo + n;
        int a = 0, m = 0, g = 0;
        double f = 0;
        eraJd2cal(giorno, 0.5, &a, &m, &g, &f);
        giorni.push_back({{a, m, g}, giorno + 0.5 - ROMA.longitudine / 360});
    }
    return giorni;
}

double InizioAnno(int anno) {
    double d1 = 0, d2 = 0;
    eraCal2jd(anno, 1, 1, &d1, &d2);
    return d1 + d2;
}

void PrimeEUltimeVisibilitaVentAnni(benchmark::State& state) {
    const double da = InizioAnno(2025) - 150;
    const int quanti = static_cast<int>(InizioAnno(2045) + 150 - da);
    const auto giorni = Giorni(da, quanti);
    const auto condizioni = cielo::CondizioniPredefinite(ROMA.quota);
    std::size_t eventi = 0;
    for (auto _ : state) {
        eventi = cielo::EventiVisibilita(ROMA, giorni, condizioni).size();
        benchmark::DoNotOptimize(eventi);
    }
    state.counters["eventi"] = static_cast<double>(eventi);
}
BENCHMARK(PrimeEUltimeVisibilitaVentAnni)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void FinestreDiUnAnnoOcchioEBinocolo(benchmark::State& state) {
    const auto giorni = Giorni(InizioAnno(2025), 365);
    const auto condizioni = cielo::CondizioniPredefinite(ROMA.quota);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cielo::GiorniVisibili(ROMA, giorni, condizioni,
                                                       {cielo::OcchioNudo(), cielo::Binocolo()}));
    }
}
BENCHMARK(FinestreDiUnAnnoOcchioEBinocolo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
