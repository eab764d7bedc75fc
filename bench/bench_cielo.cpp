// The sky from Rome: a year of effemeridi --osserva rows (the Sun's set, rise and civil
// twilight; each planet's set and rise, where it stands when twilight ends and begins, its
// magnitude, phase and elongation at noon), beside the same quantities from libnova; and a
// century of apparitions.
#include "cielo/apparizioni.h"
#include "cielo/giorno.h"
#include "cielo/momenti.h"

#include "astro/calendario.h"

#include <benchmark/benchmark.h>

#ifdef CON_LIBNOVA
#include <libnova/angular_separation.h>
#include <libnova/mercury.h>
#include <libnova/solar.h>
#include <libnova/transform.h>
#include <libnova/venus.h>
#endif

#include <cmath>
#include <vector>

namespace {

constexpr cielo::Luogo ROMA{41.9028, 12.4964};

// The day of the week of the Julian Day at 0h of a date: 0 Sunday.
int GiornoDellaSettimana(double giornoGiuliano0h) {
    return static_cast<int>(std::fmod(giornoGiuliano0h + 1.5, 7.0));
}

// The last Sunday of a month of 31 days, Julian Day at 0h.
double UltimaDomenica(int mese, int anno) {
    const double ultimo = astro::GiornoGiuliano(31, mese, anno);
    return ultimo - GiornoDellaSettimana(ultimo);
}

// Europe/Rome's local dates and noons: UTC+1, UTC+2 from the last Sunday of March to the
// last Sunday of October (the change at 01:00 UTC, before noon of that date).
std::vector<cielo::GiornoLocale> GiorniDiRoma(int anno, int quanti) {
    std::vector<cielo::GiornoLocale> giorni;
    double jd = astro::GiornoGiuliano(1, 1, anno);
    for (int i = 0; i < quanti; ++i, jd += 1) {
        int y = anno;
        int m = 1;
        int d = 1;
        // Back from the Julian Day to the date (Fliegel and Van Flandern).
        const long long J = static_cast<long long>(jd + 0.5);
        long long l = J + 68569;
        const long long n = 4 * l / 146097;
        l = l - (146097 * n + 3) / 4;
        const long long a = 4000 * (l + 1) / 1461001;
        l = l - 1461 * a / 4 + 31;
        const long long b = 80 * l / 2447;
        d = static_cast<int>(l - 2447 * b / 80);
        l = b / 11;
        m = static_cast<int>(b + 2 - 12 * l);
        y = static_cast<int>(100 * (n - 49) + a + l);
        const bool legale = jd >= UltimaDomenica(3, y) && jd < UltimaDomenica(10, y);
        giorni.push_back({{y, m, d}, jd + (legale ? 10.0 : 11.0) / 24});
    }
    return giorni;
}

void BM_OsservaUnAnnoRoma(benchmark::State& state) {
    const auto giorni = GiorniDiRoma(2024, 366);
    for (auto _ : state) {
        auto righe = cielo::Giorni(ROMA, giorni);
        benchmark::DoNotOptimize(righe.data());
    }
}
BENCHMARK(BM_OsservaUnAnnoRoma)->Unit(benchmark::kMillisecond);

void BM_ApparizioniCentoAnni(benchmark::State& state) {
    const auto giorni = GiorniDiRoma(2000, 36525);
    for (auto _ : state) {
        const auto righe = cielo::Giorni(ROMA, giorni);
        for (cielo::Pianeta p : cielo::PIANETI) {
            auto apparizioni = cielo::Apparizioni(righe, p);
            benchmark::DoNotOptimize(apparizioni.data());
        }
    }
}
BENCHMARK(BM_ApparizioniCentoAnni)->Unit(benchmark::kMillisecond);

#ifdef CON_LIBNOVA
// The same row from libnova: rise, set and twilight of the Sun (at -0.8333 and -6 degrees),
// each planet's rise and set, the planets' altitude and azimuth at the ends of twilight,
// their magnitude, phase and elongation at noon.
void BM_OsservaUnAnnoRomaLibnova(benchmark::State& state) {
    const auto giorni = GiorniDiRoma(2024, 366);
    ln_lnlat_posn osservatore{ROMA.longitudine, ROMA.latitudine};
    for (auto _ : state) {
        for (const cielo::GiornoLocale& g : giorni) {
            ln_rst_time sole{};
            ln_rst_time crepuscolo{};
            ln_get_solar_rst_horizon(g.mezzogiorno, &osservatore, -0.8333, &sole);
            ln_get_solar_rst_horizon(g.mezzogiorno, &osservatore, -6, &crepuscolo);
            ln_equ_posn centro{};
            ln_get_solar_equ_coords(g.mezzogiorno, &centro);
            using Rst = int (*)(double, ln_lnlat_posn*, ln_rst_time*);
            using Equ = void (*)(double, ln_equ_posn*);
            using Numero = double (*)(double);
            struct Pianeta {
                Rst rst;
                Equ equ;
                Numero magnitudine;
                Numero fase;
            };
            const Pianeta pianeti[] = {{ln_get_mercury_rst, ln_get_mercury_equ_coords,
                                        ln_get_mercury_magnitude, ln_get_mercury_disk},
                                       {ln_get_venus_rst, ln_get_venus_equ_coords,
                                        ln_get_venus_magnitude, ln_get_venus_disk}};
            for (const Pianeta& p : pianeti) {
                ln_rst_time rst{};
                p.rst(g.mezzogiorno, &osservatore, &rst);
                for (double momento : {crepuscolo.set, crepuscolo.rise}) {
                    ln_equ_posn equ{};
                    ln_hrz_posn hrz{};
                    p.equ(momento, &equ);
                    ln_get_hrz_from_equ(&equ, &osservatore, momento, &hrz);
                    benchmark::DoNotOptimize(hrz);
                }
                ln_equ_posn equ{};
                p.equ(g.mezzogiorno, &equ);
                const double elongazione = ln_get_angular_separation(&equ, &centro);
                const double magnitudine = p.magnitudine(g.mezzogiorno);
                const double fase = p.fase(g.mezzogiorno);
                benchmark::DoNotOptimize(rst);
                benchmark::DoNotOptimize(elongazione);
                benchmark::DoNotOptimize(magnitudine);
                benchmark::DoNotOptimize(fase);
            }
            benchmark::DoNotOptimize(sole);
        }
    }
}
BENCHMARK(BM_OsservaUnAnnoRomaLibnova)->Unit(benchmark::kMillisecond);
#endif

} // namespace
