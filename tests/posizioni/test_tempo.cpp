// Time for the precise positions: Delta T against the published values it was fitted to,
// and the span 1000-3000 outside which every precise computation is refused.
#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"
#include "posizioni/istante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ValoreStorico {
    int anno;
    double deltaT;     // seconds
    double tolleranza; // seconds
};

// Delta T at the start of the year, seconds: Morrison & Stephenson (2004) to 1600 and the
// observed values from 1650, as tabulated on NASA's eclipse site beside the Espenak & Meeus
// polynomials ("Historical values of Delta T", tables 1 and 2). The polynomials follow the
// old values within a few seconds (their own uncertainty is 40-55 s), the modern ones
// within a few tenths.
constexpr ValoreStorico STORICI[] = {
    {1000, 1570, 5},   {1100, 1090, 5},   {1200, 740, 5},    {1300, 490, 5},    {1400, 320, 5},
    {1500, 200, 5},    {1600, 120, 0.5},  {1650, 50, 0.5},   {1700, 9, 0.5},    {1750, 13, 0.5},
    {1800, 14, 0.5},   {1850, 7, 0.5},    {1900, -3, 0.5},   {1950, 29, 0.2},   {1955, 31.1, 0.2},
    {1960, 33.2, 0.2}, {1965, 35.7, 0.2}, {1970, 40.2, 0.2}, {1975, 45.5, 0.2}, {1980, 50.5, 0.2},
    {1985, 54.3, 0.2}, {1990, 56.9, 0.2}, {1995, 60.8, 0.2}, {2000, 63.8, 0.2}, {2005, 64.7, 0.2},
};

// The Julian Day of 1 January of a year, 0h: Julian calendar before 1582, Gregorian after
// (Meeus, Astronomical Algorithms, 7.1).
double PrimoGennaio(int anno) {
    const int a = (anno - 1) / 100;
    const int b = anno > 1582 ? 2 - a + a / 4 : 0;
    return std::floor(365.25 * (anno - 1 + 4716)) + std::floor(30.6001 * 14) + 1 + b - 1524.5;
}

TEST(DeltaT, FollowsThePublishedValues) {
    for (const auto& v : STORICI) {
        EXPECT_NEAR(posizioni::DeltaT(PrimoGennaio(v.anno)), v.deltaT, v.tolleranza) << v.anno;
    }
}

TEST(DeltaT, TerrestrialTimeIsAheadOfUniversalTimeByIt) {
    const double jd = PrimoGennaio(2000);
    EXPECT_NEAR((posizioni::TempoTerrestre(jd) - jd) * 86400, 63.8, 0.2);
    EXPECT_NEAR((posizioni::Istante(jd).Tt() - jd) * 86400, 63.8, 0.2);
}

// The Julian Day of 1 January of a year at 0h in the Gregorian calendar, proleptic before
// 1582 as the programs read dates (Meeus 7.1 with B always Gregorian).
double PrimoGennaioGregoriano(int anno) {
    const int a = (anno - 1) / 100;
    return std::floor(365.25 * (anno - 1 + 4716)) + std::floor(30.6001 * 14) + 1 + 2 - a +
           a / 4 - 1524.5;
}

TEST(Intervallo, EndsAreFirstJanuary1000And3000AsTheProgramsReadDates) {
    EXPECT_EQ(posizioni::GIORNO_GIULIANO_MINIMO, PrimoGennaioGregoriano(1000));
    EXPECT_EQ(posizioni::GIORNO_GIULIANO_MINIMO, 2086302.5);
    EXPECT_EQ(posizioni::GIORNO_GIULIANO_MASSIMO, PrimoGennaioGregoriano(3000));
    EXPECT_EQ(PrimoGennaioGregoriano(2000), 2451544.5);
}

TEST(Intervallo, PreciseComputationsRefuseMomentsOutsideIt) {
    constexpr double UN_SECONDO = 1.0 / 86400;
    EXPECT_NO_THROW(
        posizioni::Istante(posizioni::GIORNO_GIULIANO_MINIMO).Di(posizioni::Corpo::Venere));
    EXPECT_NO_THROW(
        posizioni::Istante(posizioni::GIORNO_GIULIANO_MASSIMO).Di(posizioni::Corpo::Luna));
    const double fuori[] = {posizioni::GIORNO_GIULIANO_MINIMO - UN_SECONDO,
                            posizioni::GIORNO_GIULIANO_MASSIMO + UN_SECONDO,
                            PrimoGennaio(500),
                            PrimoGennaio(5000),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (const double jd : fuori) {
        EXPECT_THROW(posizioni::Istante{jd}, posizioni::FuoriIntervallo) << jd;
    }
    try {
        posizioni::Istante{std::numeric_limits<double>::quiet_NaN()};
        FAIL() << "NaN accepted";
    } catch (const posizioni::FuoriIntervallo& e) {
        const std::string messaggio = e.what();
        EXPECT_NE(messaggio.find("1000"), std::string::npos) << messaggio;
        EXPECT_NE(messaggio.find("3000"), std::string::npos) << messaggio;
    }
}

} // namespace
