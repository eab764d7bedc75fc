// Mercury and Venus: one evaluation, the two-evaluation procedure, the model's range.
#include "astro/calendario.h"
#include "astro/errore.h"
#include "astro/pannello.h"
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
    double r, delta, d, k, psi; // at the entered moment
    double k2, d2;              // 0.1 day later
    bool sera;
};

TEST(OsservaPianeta, WorkedExampleOf24March2020) {
    // Worked values: tools/esempio_procedura.py, the procedure written again in Python.
    const CasoPianeta casi[] = {
        {"Mercurio", MERCURIO, 0.465685, 0.911333, 7.32992, 0.531300, 27.78226, 0.532820, 7.31819,
         false},
        {"Venere", VENERE, 0.718476, 0.711940, 23.62557, 0.514081, 46.07615, 0.513533, 23.65116,
         true},
    };
    for (const auto& c : casi) {
        const auto o = astro::OsservaPianeta(c.pianeta, JD_ESEMPIO);
        EXPECT_NEAR(o.primo.r, c.r, 5e-7) << c.nome;
        EXPECT_NEAR(o.primo.delta, c.delta, 5e-7) << c.nome;
        EXPECT_NEAR(o.primo.d, c.d, 5e-6) << c.nome;
        EXPECT_NEAR(o.primo.k, c.k, 5e-7) << c.nome;
        EXPECT_NEAR(o.primo.psi, c.psi, 5e-6) << c.nome;
        // The second evaluation, 0.1 day later: its phase tells evening from morning, its
        // diameter is the drawn radius.
        EXPECT_NEAR(o.k2, c.k2, 5e-7) << c.nome;
        EXPECT_NEAR(o.d2, c.d2, 5e-6) << c.nome;
        EXPECT_EQ(o.sera, c.sera) << c.nome;
    }
}

TEST(Sera, OnlyAStrictlySmallerLaterPhaseIsEvening) {
    const struct {
        double k1, k2;
        bool sera;
    } casi[] = {
        {0.5, 0.49, true},
        {0.5, 0.51, false},
        {0.5, 0.5, false},
        {0.0, 0.0, false},
        {1.0, 1.0, false},
        {0.3, std::nextafter(0.3, 0.0), true},
        {0.7, std::nextafter(0.7, 1.0), false},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(astro::Sera(c.k1, c.k2), c.sera) << c.k1 << " " << c.k2;
    }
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

TEST(CalcolaPianeta, APlanetOnTheSunsCentreHasElongationZero) {
    // A planet on a circular orbit of 0.5 AU in the ecliptic, at T = 0 (JD 2415020.0) on
    // the line from the Earth to the Sun's centre: the Sun's true longitude is then
    // 279.64453 degrees, the planet's mean longitude 180 degrees more. Within a few
    // millionths of a degree of that line the cosine of the elongation rounds to 1 or a
    // hair above, and the planet stands on the Sun's centre: elongation 0, not a refusal.
    for (double passo = -10; passo <= 10; passo += 1) {
        const double L = 99.6445325 + passo * 1e-7;
        const astro::ElementiPianeta sulSole{{L, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                             0.5,       10,        20,        40};
        const auto c = astro::CalcolaPianeta(sulSole, 0.0);
        // Off the line by x degrees of heliocentric longitude, the planet stands
        // x 0.5 / (0.98326 - 0.5), about x, from the Sun's centre as seen from the Earth.
        EXPECT_LT(c.psi, 1e-5) << L;
        EXPECT_NEAR(c.delta, 0.98326 - 0.5, 1e-5) << L;
    }
}

TEST(CalcolaPianeta, FarDatesGiveAResultOrTheRangeErrorNeverAHang) {
    // Some 40 000 years on, one turn no longer brings the argument of latitude of
    // Mercury above -pi/2, and the quadrant loop of the heliocentric longitude would
    // run for ever; reduced by whole turns, the moment computes.
    const double lontano = astro::SecoliGiuliani(astro::GiornoGiuliano(1, 1, 42000));
    for (double giorni = 0; giorni < 400; giorni += 1) {
        // An inner planet on an orbit of the drifted elements: Mercury (e about 0.209, r at
        // most 0.468 AU, the Earth at least 0.979 AU from the Sun) stands less than 28.6
        // degrees from the Sun.
        const auto c = astro::CalcolaPianeta(MERCURIO, lontano + giorni / 36525);
        ASSERT_LT(c.psi, 28.6) << giorni;
        ASSERT_GE(c.k, 0.0) << giorni;
        ASSERT_LE(c.k, 1.0) << giorni;
    }
    // Beyond the Sun's eccentricity limit the moment is refused.
    for (double anno : {1e6, -1e6, 1e9, 1e308}) {
        const double T = astro::SecoliGiuliani(astro::GiornoGiuliano(1, 1, anno));
        EXPECT_THROW(astro::CalcolaPianeta(MERCURIO, T), astro::ErroreCalcolo) << anno;
        EXPECT_THROW(astro::CalcolaPianeta(VENERE, T), astro::ErroreCalcolo) << anno;
    }
    EXPECT_THROW(astro::CalcolaPianeta(VENERE, NAN), astro::ErroreCalcolo);
}

TEST(OsservaPianeta, TheMeasuredEdgesOfTheRange) {
    // Measured day by day: both planets compute on every day from 21 June -113678 to
    // 7 June 112060; beyond, Venus and then Mercury are refused on some days; nothing
    // computes after 21 November 269869 (the Earth's eccentricity leaves the ellipse).
    const struct {
        double giorno, mese, anno;
        bool mercurio, venere; // computes
    } casi[] = {
        {21, 6, -113678, true, true},   {1, 1, 2000, true, true},    {7, 6, 112060, true, true},
        {8, 6, 112060, true, false},    {9, 4, 197860, false, true}, {21, 11, 269869, true, true},
        {22, 11, 269869, false, false},
    };
    for (const auto& c : casi) {
        // 12:00 UT, with the panel texts, as the window computes it.
        const double JD = astro::GiornoGiuliano(c.giorno, c.mese, c.anno) + 0.5;
        for (const auto& [pianeta, calcola] :
             {std::pair{&MERCURIO, c.mercurio}, std::pair{&VENERE, c.venere}}) {
            bool calcolato = true;
            try {
                astro::TestiDelPannello(astro::OsservaPianeta(*pianeta, JD), ".");
            } catch (const astro::ErroreCalcolo&) {
                calcolato = false;
            }
            EXPECT_EQ(calcolato, calcola) << c.giorno << "/" << c.mese << "/" << c.anno << " "
                                          << (pianeta == &MERCURIO ? "Mercurio" : "Venere");
        }
    }
}

} // namespace
