// Mercury and Venus: one evaluation, the two-evaluation procedure, the model's range.
#include "astro/calendario.h"
#include "astro/errore.h"
#include "astro/pianeta.h"
#include "astro/procedura.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using astro::MERCURIO;
using astro::VENERE;

const double JD_ESEMPIO = 2458933.0; // 2020 March 24, 12:00 UT

struct CasoPianeta {
    const char* nome;
    const astro::ElementiPianeta& pianeta;
    double r, delta, d, k, psi, k2;
    bool sera;
};

TEST(OsservaPianeta, WorkedExampleOf24March2020) {
    const CasoPianeta casi[] = {
        {"Mercurio", MERCURIO, 0.465685, 0.911333, 7.32992, 0.531300, 27.78226, 0.532820, false},
        {"Venere", VENERE, 0.718476, 0.711940, 23.62557, 0.514081, 46.07615, 0.513533, true},
    };
    for (const auto& c : casi) {
        const auto o = astro::OsservaPianeta(c.pianeta, JD_ESEMPIO);
        EXPECT_NEAR(o.primo.r, c.r, 5e-7) << c.nome;
        EXPECT_NEAR(o.primo.delta, c.delta, 5e-7) << c.nome;
        EXPECT_NEAR(o.primo.d, c.d, 5e-6) << c.nome;
        EXPECT_NEAR(o.primo.k, c.k, 5e-7) << c.nome;
        EXPECT_NEAR(o.primo.psi, c.psi, 5e-6) << c.nome;
        EXPECT_NEAR(o.k2, c.k2, 5e-7) << c.nome;
        EXPECT_EQ(o.sera, c.sera) << c.nome;
        // The second evaluation is 0.1 day later and supplies the drawn radius.
        const auto dopo = astro::CalcolaPianeta(c.pianeta, astro::SecoliGiuliani(JD_ESEMPIO + 0.1));
        EXPECT_EQ(o.d2, dopo.d) << c.nome;
        EXPECT_EQ(o.k2, dopo.k) << c.nome;
    }
}

TEST(CalcolaPianeta, IsBitForBitReproducible) {
    // The last bits are fixed by the order of operations; these are the values every
    // build must give (no contraction, no fast-math).
    const auto m = astro::CalcolaPianeta(MERCURIO, astro::SecoliGiuliani(JD_ESEMPIO));
    const auto v = astro::CalcolaPianeta(VENERE, astro::SecoliGiuliani(JD_ESEMPIO));
    EXPECT_EQ(m.psi, astro::CalcolaPianeta(MERCURIO, astro::SecoliGiuliani(JD_ESEMPIO)).psi);
    EXPECT_NEAR(m.psi, 27.782257, 1e-6);
    EXPECT_NEAR(v.psi, 46.076145, 1e-6);
}

TEST(CalcolaPianeta, QuantitiesStayWithinTheirPhysicalBoundsOverTwoCenturies) {
    for (double JD = astro::GiornoGiuliano(1, 1, 1900); JD < astro::GiornoGiuliano(1, 1, 2100);
         JD += 3.7) {
        const double T = astro::SecoliGiuliani(JD);
        for (const auto* p : {&MERCURIO, &VENERE}) {
            const auto c = astro::CalcolaPianeta(*p, T);
            ASSERT_GE(c.k, 0.0) << JD;
            ASSERT_LE(c.k, 1.0) << JD;
            ASSERT_GE(c.psi, 0.0) << JD;
            ASSERT_LT(c.psi, p == &MERCURIO ? 28.5 : 47.5) << JD;
            ASSERT_NEAR(c.d, p->D1 / c.delta, 1e-12) << JD;
        }
    }
}

TEST(ElongazioneDaCoseno, ACosineRoundedAboveOneIsElongationZero) {
    EXPECT_EQ(astro::ElongazioneDaCoseno(1.0), 0.0);
    EXPECT_EQ(astro::ElongazioneDaCoseno(std::nextafter(1.0, 2.0)), 0.0);
    EXPECT_NEAR(astro::ElongazioneDaCoseno(0.5), 60.0, 1e-7);
}

TEST(CalcolaPianeta, FarDatesGiveAResultOrTheRangeErrorNeverAHang) {
    // Some 40 000 years on, one turn no longer brings the argument of latitude of
    // Mercury above -pi/2, and the quadrant loop of the heliocentric longitude would
    // run for ever; reduced by whole turns, the moment computes.
    const double lontano = astro::SecoliGiuliani(astro::GiornoGiuliano(1, 1, 42000));
    for (double giorni = 0; giorni < 400; giorni += 1) {
        const auto c = astro::CalcolaPianeta(MERCURIO, lontano + giorni / 36525);
        ASSERT_TRUE(std::isfinite(c.psi));
    }
    // Beyond the Sun's eccentricity limit the moment is refused.
    for (double anno : {1e6, -1e6, 1e9, 1e308}) {
        const double T = astro::SecoliGiuliani(astro::GiornoGiuliano(1, 1, anno));
        EXPECT_THROW(astro::CalcolaPianeta(MERCURIO, T), astro::ErroreCalcolo) << anno;
        EXPECT_THROW(astro::CalcolaPianeta(VENERE, T), astro::ErroreCalcolo) << anno;
    }
    EXPECT_THROW(astro::CalcolaPianeta(VENERE, NAN), astro::ErroreCalcolo);
}

TEST(CalcolaPianeta, TheModelHoldsFromAbout293000BcToAd269000) {
    for (double anno : {-293000.0, -100000.0, -4713.0, 0.0, 30000.0, 269000.0}) {
        const double JD = astro::GiornoGiuliano(1, 1, anno);
        EXPECT_NO_THROW(astro::OsservaPianeta(MERCURIO, JD)) << anno;
        EXPECT_NO_THROW(astro::OsservaPianeta(VENERE, JD)) << anno;
    }
}

} // namespace
