// The sky from a place against PyEphem (tools/riferimenti_cielo.py): rising, setting and
// twilight, where the planets stand when twilight ends and begins, their magnitudes.
#include "cielo/giorno.h"

#include "tests/cielo/riferimenti_cielo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using riferimenti::GIORNI;

constexpr double MINUTO = 1.0 / 1440; // days

// The method's accuracy. Up to 60 degrees of latitude: the Sun's events within a minute,
// the planets' within three. Beyond, where bodies cross the horizon at a slant and can graze
// it for hours, as altitude at PyEphem's rate: 0.03 degrees for the Sun, the planet's altitude
// tolerance for the planets. Planets at twilight: altitude within 0.15 degrees (Mercury) and
// 0.05 (Venus); azimuth within 0.25 degrees along the body's parallel of altitude, 2 degrees
// beyond 60 of latitude, where a slow twilight moves the moment itself by minutes.
constexpr double LATITUDINE_MINUTO = 60;
constexpr double ALTEZZA_POLARE = 0.03;
constexpr double MINUTI_PIANETA = 3;
constexpr std::array<double, 2> ALTEZZA{0.15, 0.05};    // Mercury, Venus, degrees
constexpr std::array<double, 2> MAGNITUDINE{0.1, 0.05}; // Mercury, Venus
constexpr double AZIMUT = 0.25;
constexpr double AZIMUT_POLARE = 2;

cielo::GiornoCielo Nostro(const riferimenti::Giorno& r) {
    return cielo::Giorno({r.latitudine, r.longitudine}, {r.data, r.mezzogiorno});
}

std::array<std::optional<double>, riferimenti::EVENTI> Eventi(const cielo::GiornoCielo& g) {
    return {
        g.tramontoSole,        g.fineCrepuscolo,     g.inizioCrepuscolo,    g.albaSole,
        g.pianeti[0].tramonto, g.pianeti[0].sorgere, g.pianeti[1].tramonto, g.pianeti[1].sorgere};
}

TEST(GiornoCielo, RisingSettingAndTwilightMatchPyEphem) {
    int confrontati = 0;
    for (const riferimenti::Giorno& r : GIORNI) {
        SCOPED_TRACE(testing::Message()
                     << r.latitudine << ", " << r.longitudine << " " << r.data.anno << "-"
                     << r.data.mese << "-" << r.data.giorno);
        const auto nostri = Eventi(Nostro(r));
        for (int e = 0; e < riferimenti::EVENTI; ++e) {
            if (r.Incerto(e)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "event " << e);
            const bool atteso = !std::isnan(r.eventi[e]);
            ASSERT_EQ(nostri[e].has_value(), atteso);
            if (!atteso) {
                continue;
            }
            const double minuti = std::fabs(*nostri[e] - r.eventi[e]) / MINUTO;
            const bool pianeta = e >= riferimenti::TramontoMercurio;
            if (std::fabs(r.latitudine) <= LATITUDINE_MINUTO) {
                EXPECT_LE(minuti, pianeta ? MINUTI_PIANETA : 1.0);
            } else {
                const double altezza =
                    pianeta ? ALTEZZA[e < riferimenti::TramontoVenere ? 0 : 1] : ALTEZZA_POLARE;
                EXPECT_LE(minuti * std::fabs(r.velocita[e]), altezza);
            }
            ++confrontati;
        }
    }
    EXPECT_GT(confrontati, 1000);
}

TEST(GiornoCielo, PlanetsAtTwilightMatchPyEphem) {
    for (const riferimenti::Giorno& r : GIORNI) {
        SCOPED_TRACE(testing::Message()
                     << r.latitudine << ", " << r.longitudine << " " << r.data.anno << "-"
                     << r.data.mese << "-" << r.data.giorno);
        const cielo::GiornoCielo g = Nostro(r);
        for (int p = 0; p < 2; ++p) {
            const std::array<std::optional<cielo::Orizzontali>, 2> nostre{g.pianeti[p].sera,
                                                                          g.pianeti[p].mattina};
            const std::array<bool, 2> incerto{r.Incerto(riferimenti::FineCrepuscolo),
                                              r.Incerto(riferimenti::InizioCrepuscolo)};
            for (int m = 0; m < 2; ++m) {
                const auto& atteso = r.posizioni[2 * p + m];
                if (incerto[m]) {
                    continue;
                }
                ASSERT_EQ(nostre[m].has_value(), !std::isnan(atteso[0])) << p << " " << m;
                if (!nostre[m]) {
                    continue;
                }
                EXPECT_NEAR(nostre[m]->altezza, atteso[0], ALTEZZA[p]) << p << " " << m;
                const double azimut = std::remainder(nostre[m]->azimut - atteso[1], 360.0);
                EXPECT_LE(std::fabs(azimut) * std::cos(atteso[0] * std::numbers::pi / 180),
                          std::fabs(r.latitudine) <= LATITUDINE_MINUTO ? AZIMUT : AZIMUT_POLARE)
                    << p << " " << m;
            }
        }
    }
}

TEST(GiornoCielo, MagnitudesAtNoonMatchMallamaHiltonOnPyEphemsDistances) {
    for (const riferimenti::Giorno& r : GIORNI) {
        const cielo::GiornoCielo g = Nostro(r);
        for (int p = 0; p < 2; ++p) {
            EXPECT_NEAR(g.pianeti[p].magnitudine, r.magnitudini[p], MAGNITUDINE[p])
                << p << " " << r.data.anno << "-" << r.data.mese << "-" << r.data.giorno;
        }
    }
}

} // namespace
