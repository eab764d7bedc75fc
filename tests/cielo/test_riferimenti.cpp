// The sky from a place against PyEphem (tools/riferimenti_cielo.py): the Sun's transit that
// anchors a date, rising, setting and twilight, where the planets stand when twilight ends
// and begins (or at the Sun's lowest point of a night without), their magnitudes.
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

// The accuracy against PyEphem (measured: the transit within 0.1 s; up to 60 degrees of
// latitude the Sun's events within 0.002 minutes, the planets' within 0.01; beyond, 0.0003
// and 0.0024 degrees of altitude; the planets at twilight within 0.0025 degrees of altitude
// and 0.0065 of azimuth). The Sun's transit within a second. Up to 60 degrees of latitude
// every event within 0.1 minute; beyond, where bodies cross the horizon at a slant and can
// graze it for hours, as altitude at PyEphem's rate. Planets at twilight: altitude within
// ALTEZZA, azimuth within AZIMUT along the body's parallel of altitude.
constexpr double LATITUDINE_MINUTO = 60;
constexpr double SECONDI_TRANSITO = 1;
constexpr double MINUTI = 0.1;
constexpr double ALTEZZA_POLARE = 0.005; // degrees
constexpr double ALTEZZA = 0.005;        // degrees
constexpr double AZIMUT = 0.005;         // degrees
constexpr double AZIMUT_POLARE = 0.02;   // degrees
// Magnitudes: Venus within 0.002. Mercury within 0.04 while brighter than +3, 0.25 beyond:
// the reference takes the phase angle from three distances by the law of cosines, which
// near the conjunctions (angles near 0 and 180 degrees) turns a 1e-5 au difference into
// degrees, and Mercury's phase curve is steep there.
constexpr double MAGNITUDINE_VENERE = 0.002;
constexpr double MAGNITUDINE_MERCURIO = 0.04;
constexpr double MAGNITUDINE_MERCURIO_DEBOLE = 0.25;
constexpr double MERCURIO_DEBOLE = 3;

cielo::GiornoCielo Nostro(const riferimenti::Giorno& r) {
    return cielo::Giorno({r.latitudine, r.longitudine}, {r.data, r.mezzogiorno});
}

std::array<std::optional<double>, riferimenti::EVENTI> Eventi(const cielo::GiornoCielo& g) {
    return {
        g.tramontoSole,        g.fineCrepuscolo,     g.inizioCrepuscolo,    g.albaSole,
        g.pianeti[0].tramonto, g.pianeti[0].sorgere, g.pianeti[1].tramonto, g.pianeti[1].sorgere};
}

testing::Message Caso(const riferimenti::Giorno& r) {
    return testing::Message() << r.latitudine << ", " << r.longitudine << " " << r.data.anno
                              << "-" << r.data.mese << "-" << r.data.giorno;
}

TEST(GiornoCielo, TheDayIsAnchoredOnTheSunsTransitAsInPyEphem) {
    for (const riferimenti::Giorno& r : GIORNI) {
        EXPECT_NEAR(Nostro(r).transitoSole, r.transito, SECONDI_TRANSITO / 86400) << Caso(r);
    }
}

TEST(GiornoCielo, RisingSettingAndTwilightMatchPyEphem) {
    int confrontati = 0;
    int attesi = 0;
    for (const riferimenti::Giorno& r : GIORNI) {
        SCOPED_TRACE(Caso(r));
        const auto nostri = Eventi(Nostro(r));
        for (int e = 0; e < riferimenti::EVENTI; ++e) {
            if (r.Incerto(e)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "event " << e);
            const bool atteso = !std::isnan(r.eventi[e]);
            ASSERT_EQ(nostri[e].has_value(), atteso);
            ++attesi;
            if (!atteso) {
                continue;
            }
            const double minuti = std::fabs(*nostri[e] - r.eventi[e]) / MINUTO;
            if (std::fabs(r.latitudine) <= LATITUDINE_MINUTO) {
                EXPECT_LE(minuti, MINUTI);
            } else {
                EXPECT_LE(minuti * std::fabs(r.velocita[e]), ALTEZZA_POLARE);
            }
            ++confrontati;
        }
    }
    // Every decided event of the table was compared, found or absent as in the reference.
    EXPECT_EQ(attesi, [] {
        int n = 0;
        for (const riferimenti::Giorno& r : GIORNI) {
            for (int e = 0; e < riferimenti::EVENTI; ++e) {
                n += r.Incerto(e) ? 0 : 1;
            }
        }
        return n;
    }());
    EXPECT_GT(confrontati, 1500);
}

TEST(GiornoCielo, PlanetsAtTwilightMatchPyEphem) {
    for (const riferimenti::Giorno& r : GIORNI) {
        SCOPED_TRACE(Caso(r));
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
                const bool polare = std::fabs(r.latitudine) > LATITUDINE_MINUTO;
                EXPECT_NEAR(nostre[m]->altezza, atteso[0], polare ? ALTEZZA_POLARE : ALTEZZA)
                    << p << " " << m;
                const double azimut = std::remainder(nostre[m]->azimut - atteso[1], 360.0);
                EXPECT_LE(std::fabs(azimut) * std::cos(atteso[0] * std::numbers::pi / 180),
                          polare ? AZIMUT_POLARE : AZIMUT)
                    << p << " " << m;
            }
        }
    }
}

TEST(GiornoCielo, MagnitudesAtNoonMatchMallamaHiltonOnPyEphemsDistances) {
    for (const riferimenti::Giorno& r : GIORNI) {
        const cielo::GiornoCielo g = Nostro(r);
        for (int p = 0; p < 2; ++p) {
            const double tolleranza = p == 1                                ? MAGNITUDINE_VENERE
                                      : r.magnitudini[p] < MERCURIO_DEBOLE ? MAGNITUDINE_MERCURIO
                                                                            : MAGNITUDINE_MERCURIO_DEBOLE;
            EXPECT_NEAR(g.pianeti[p].magnitudine, r.magnitudini[p], tolleranza)
                << p << " " << Caso(r);
        }
    }
}

} // namespace
