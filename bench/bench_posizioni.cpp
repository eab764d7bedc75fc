// The precise places: a year of daily effemeridi --posizioni rows for Rome (the Sun, the
// Moon, Mercury and Venus: apparent and J2000 places, ecliptic place, distance, elongation,
// phase, diameter, bright limb, magnitude, and from the place the topocentric place,
// altitude, azimuth and its compass word), beside the same quantities from libnova's
// VSOP87 and ELP 2000-82 series.
#include "cli/posizioni.h"
#include "esporta/formato_csv.h"
#include "posizioni/direzione.h"
#include "posizioni/istante.h"

#include <benchmark/benchmark.h>

#ifdef CON_LIBNOVA
#include <libnova/angular_separation.h>
#include <libnova/earth.h>
#include <libnova/lunar.h>
#include <libnova/mercury.h>
#include <libnova/parallax.h>
#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>
#include <libnova/venus.h>
#endif

#include <sstream>

namespace {

constexpr posizioni::Osservatore ROMA{41.9028, 12.4964, 50};
constexpr int GIORNI = 366;
// 1 January 2024, 0h UT.
constexpr double INIZIO = 2460310.5;

// The library alone: one Istante a moment, shared by the four bodies.
void BM_PosizioniUnAnno(benchmark::State& state) {
    for (auto _ : state) {
        for (int g = 0; g < GIORNI; ++g) {
            const posizioni::Istante istante(INIZIO + g);
            for (const auto corpo : posizioni::CORPI) {
                const auto posizione = istante.Di(corpo);
                const auto topocentrica = istante.DalLuogo(posizione, ROMA);
                benchmark::DoNotOptimize(posizione);
                benchmark::DoNotOptimize(topocentrica);
                benchmark::DoNotOptimize(posizioni::Direzione(topocentrica.azimut).data());
            }
        }
    }
}
BENCHMARK(BM_PosizioniUnAnno)->Unit(benchmark::kMillisecond);

// What effemeridi --posizioni --righe 366 --luogo 41.9028,12.4964,50 --formato csv does:
// the moments stepped as the table steps them, the Earth tabulated over them, the rows,
// and the CSV written (goal: under 50 ms, and at least 20 times faster than libnova).
void BM_PosizioniUnAnnoCsv(benchmark::State& state) {
    const astro::DataOra inizio{"1", "1", "2024", "0", "0"};
    const std::vector<posizioni::Corpo> corpi(posizioni::CORPI.begin(), posizioni::CORPI.end());
    for (auto _ : state) {
        std::ostringstream csv;
        esporta::ScriviPosizioniCsv(
            csv, cli::CalcolaPosizioni(inizio, cli::Passo::Giorno, GIORNI, corpi, ROMA, {}));
        benchmark::DoNotOptimize(csv.str().data());
    }
}
BENCHMARK(BM_PosizioniUnAnnoCsv)->Unit(benchmark::kMillisecond);

#ifdef CON_LIBNOVA
// The same rows from libnova: each body's apparent place, its ecliptic place, its place
// precessed to J2000, distance, elongation, phase, diameter, the Moon's bright limb, the
// planets' distance from the Sun and magnitude; from Rome the place corrected for
// parallax and its altitude and azimuth.
void BM_PosizioniUnAnnoLibnova(benchmark::State& state) {
    ln_lnlat_posn osservatore{ROMA.longitudine, ROMA.latitudine};
    for (auto _ : state) {
        for (int g = 0; g < GIORNI; ++g) {
            const double jd = INIZIO + g;
            // What is common to all bodies: from the apparent place and distance on.
            const auto dalLuogo = [&](ln_equ_posn equ, double distanza, const ln_equ_posn& sole) {
                ln_lnlat_posn ecl{};
                ln_get_ecl_from_equ(&equ, jd, &ecl);
                ln_equ_posn j2000{};
                ln_get_equ_prec2(&equ, jd, JD2000, &j2000);
                const double elongazione =
                    ln_get_angular_separation(&equ, const_cast<ln_equ_posn*>(&sole));
                ln_equ_posn parallasse{};
                ln_get_parallax(&equ, distanza, &osservatore, ROMA.quota, jd, &parallasse);
                ln_equ_posn topo{equ.ra + parallasse.ra, equ.dec + parallasse.dec};
                ln_hrz_posn hrz{};
                ln_get_hrz_from_equ(&topo, &osservatore, jd, &hrz);
                benchmark::DoNotOptimize(ecl);
                benchmark::DoNotOptimize(j2000);
                benchmark::DoNotOptimize(elongazione);
                benchmark::DoNotOptimize(hrz);
            };
            ln_equ_posn sole{};
            ln_get_solar_equ_coords(jd, &sole);
            const double distanzaSole = ln_get_earth_solar_dist(jd);
            benchmark::DoNotOptimize(ln_get_solar_sdiam(jd));
            dalLuogo(sole, distanzaSole, sole);

            ln_equ_posn luna{};
            ln_get_lunar_equ_coords(jd, &luna);
            const double distanzaLuna = ln_get_lunar_earth_dist(jd) / 149597870.7;
            benchmark::DoNotOptimize(ln_get_lunar_phase(jd));
            benchmark::DoNotOptimize(ln_get_lunar_disk(jd));
            benchmark::DoNotOptimize(ln_get_lunar_bright_limb(jd));
            benchmark::DoNotOptimize(ln_get_lunar_sdiam(jd));
            dalLuogo(luna, distanzaLuna, sole);

            using Equ = void (*)(double, ln_equ_posn*);
            using Numero = double (*)(double);
            struct Pianeta {
                Equ equ;
                Numero distanza, dalSole, fase, disco, magnitudine, semidiametro;
            };
            const Pianeta pianeti[] = {
                {ln_get_mercury_equ_coords, ln_get_mercury_earth_dist, ln_get_mercury_solar_dist,
                 ln_get_mercury_phase, ln_get_mercury_disk, ln_get_mercury_magnitude,
                 ln_get_mercury_sdiam},
                {ln_get_venus_equ_coords, ln_get_venus_earth_dist, ln_get_venus_solar_dist,
                 ln_get_venus_phase, ln_get_venus_disk, ln_get_venus_magnitude,
                 ln_get_venus_sdiam}};
            for (const Pianeta& p : pianeti) {
                ln_equ_posn equ{};
                p.equ(jd, &equ);
                const double distanza = p.distanza(jd);
                for (const Numero n : {p.dalSole, p.fase, p.disco, p.magnitudine, p.semidiametro}) {
                    benchmark::DoNotOptimize(n(jd));
                }
                dalLuogo(equ, distanza, sole);
            }
        }
    }
}
BENCHMARK(BM_PosizioniUnAnnoLibnova)->Unit(benchmark::kMillisecond);
#endif

} // namespace
