// The almanac: two hundred years of every event of Mercury and Venus to the second, beside
// the seed window's day-by-day method (greatest elongations and conjunctions to the day on
// its own series); a year of the Moon's occultations of both planets from Rome, beside a
// month's hourly scan of the Moon's and the planets' places in libnova's ELP 2000-82 and
// VSOP87 series where libnova is installed.
#include "cielo/almanacco.h"
#include "cielo/occultazioni.h"

#include "astro/procedura.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <span>
#include <vector>

#ifdef CON_LIBNOVA
#include <libnova/angular_separation.h>
#include <libnova/lunar.h>
#include <libnova/mercury.h>
#include <libnova/venus.h>
#endif

namespace {

constexpr posizioni::Corpo PIANETI[] = {posizioni::Corpo::Mercurio, posizioni::Corpo::Venere};
constexpr double ANNO_1900 = 2415020.5; // 1 January 1900, 0h UT
constexpr double ANNO_2100 = 2488069.5; // 1 January 2100, 0h UT
constexpr double ANNO_2024 = 2460310.5; // 1 January 2024, 0h UT
constexpr double GIORNI_ANNO = 366;
constexpr posizioni::Osservatore ROMA{41.9028, 12.4964, 20};

// effemeridi --eventi --giorni 73050 from 1 January 1900: every kind, both planets.
void BM_AlmanaccoDueSecoli(benchmark::State& state) {
    for (auto _ : state) {
        const auto eventi = cielo::Eventi(ANNO_1900, ANNO_2100, PIANETI, cielo::TIPI_EVENTO);
        benchmark::DoNotOptimize(eventi.data());
        state.counters["eventi"] = static_cast<double>(eventi.size());
    }
}
BENCHMARK(BM_AlmanaccoDueSecoli)->Unit(benchmark::kMillisecond);

// The same two centuries, one kind (or pair of kinds) at a time, as `effemeridi --eventi
// --tipo` asks for them: each should cost what its own search needs, not the whole almanac.
// The peer, Astronomy Engine's searches of the same events (Astronomy_SearchRelativeLongitude
// for the conjunctions, Astronomy_SearchMaxElongation, Astronomy_SearchPeakMagnitude,
// Astronomy_SearchTransit), is run beside it by BM_AstronomyEngine* where that library's C
// source is given to CMake (ASTRONOMY_ENGINE_DIR).
void AlmanaccoDueSecoliDi(benchmark::State& state, std::initializer_list<cielo::TipoEvento> tipi,
                          std::span<const posizioni::Corpo> pianeti) {
    const std::vector<cielo::TipoEvento> chiesti(tipi);
    for (auto _ : state) {
        const auto eventi = cielo::Eventi(ANNO_1900, ANNO_2100, pianeti, chiesti);
        benchmark::DoNotOptimize(eventi.data());
        state.counters["eventi"] = static_cast<double>(eventi.size());
    }
}
void BM_AlmanaccoCongiunzioni(benchmark::State& state) {
    AlmanaccoDueSecoliDi(state, {cielo::TipoEvento::CongiunzioneInferiore,
                                 cielo::TipoEvento::CongiunzioneSuperiore}, PIANETI);
}
BENCHMARK(BM_AlmanaccoCongiunzioni)->Unit(benchmark::kMillisecond);
void BM_AlmanaccoMassimeElongazioni(benchmark::State& state) {
    AlmanaccoDueSecoliDi(state, {cielo::TipoEvento::MassimaElongazioneEst,
                                 cielo::TipoEvento::MassimaElongazioneOvest}, PIANETI);
}
BENCHMARK(BM_AlmanaccoMassimeElongazioni)->Unit(benchmark::kMillisecond);
void BM_AlmanaccoMassimoSplendore(benchmark::State& state) {
    constexpr posizioni::Corpo VENERE[] = {posizioni::Corpo::Venere};
    AlmanaccoDueSecoliDi(state, {cielo::TipoEvento::MassimoSplendore}, VENERE);
}
BENCHMARK(BM_AlmanaccoMassimoSplendore)->Unit(benchmark::kMillisecond);
void BM_AlmanaccoTransiti(benchmark::State& state) {
    AlmanaccoDueSecoliDi(state, {cielo::TipoEvento::Transito}, PIANETI);
}
BENCHMARK(BM_AlmanaccoTransiti)->Unit(benchmark::kMillisecond);

// The seed window's way over the same span: each planet's elongation once a day on its
// own series, the greatest elongations and conjunctions as the days above or below both
// neighbours.
void BM_AlmanaccoDueSecoliGiornoPerGiorno(benchmark::State& state) {
    for (auto _ : state) {
        int estremi = 0;
        for (const astro::ElementiPianeta* p : {&astro::MERCURIO, &astro::VENERE}) {
            double prima = astro::OsservaPianeta(*p, ANNO_1900).primo.psi;
            double oggi = astro::OsservaPianeta(*p, ANNO_1900 + 1).primo.psi;
            for (double jd = ANNO_1900 + 2; jd < ANNO_2100; ++jd) {
                const double domani = astro::OsservaPianeta(*p, jd).primo.psi;
                estremi += (oggi > prima && oggi > domani) || (oggi < prima && oggi < domani);
                prima = oggi;
                oggi = domani;
            }
        }
        benchmark::DoNotOptimize(estremi);
        state.counters["eventi"] = estremi;
    }
}
BENCHMARK(BM_AlmanaccoDueSecoliGiornoPerGiorno)->Unit(benchmark::kMillisecond);

// effemeridi --occultazioni --giorni 366 from Rome, 2024: both planets.
void BM_OccultazioniUnAnnoRoma(benchmark::State& state) {
    for (auto _ : state) {
        const auto trovate =
            cielo::Occultazioni(ANNO_2024, ANNO_2024 + GIORNI_ANNO, PIANETI, ROMA);
        benchmark::DoNotOptimize(trovate.data());
    }
}
BENCHMARK(BM_OccultazioniUnAnnoRoma)->Unit(benchmark::kMillisecond);

#ifdef CON_LIBNOVA
// The brute-force way with libnova: the geocentric places of the Moon and both planets
// every hour, the hours when the Moon is within 1.5 degrees of a planet (close enough for
// its parallax to bring an occultation somewhere) counted; candidates only, no contact and
// no place. One lunar month of it: its full series cost so much that a year takes twelve
// times this.
void BM_OccultazioniUnMeseLibnova(benchmark::State& state) {
    constexpr int ORE = 709; // a synodic month
    for (auto _ : state) {
        int vicine = 0;
        for (int ora = 0; ora < ORE; ++ora) {
            const double jd = ANNO_2024 + ora / 24.0;
            ln_equ_posn luna{};
            ln_equ_posn mercurio{};
            ln_equ_posn venere{};
            ln_get_lunar_equ_coords(jd, &luna);
            ln_get_mercury_equ_coords(jd, &mercurio);
            ln_get_venus_equ_coords(jd, &venere);
            vicine += ln_get_angular_separation(&luna, &mercurio) < 1.5;
            vicine += ln_get_angular_separation(&luna, &venere) < 1.5;
        }
        benchmark::DoNotOptimize(vicine);
    }
}
BENCHMARK(BM_OccultazioniUnMeseLibnova)->Unit(benchmark::kMillisecond);
#endif

} // namespace
