// Coordinates against almanac facts: the Sun at the solstice and the equinox of 2020, where
// it stands at a meridian transit, the sign of the elongations at Venus's and Mercury's
// greatest elongations, the Sun's azimuths at rising and setting.
#include "cielo/coordinate.h"

#include "cielo/giorno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using cielo::Corpo;

constexpr double GRADI = 180 / std::numbers::pi;

TEST(Eclittica, TheSunAtTheSolsticeAndTheEquinoxOf2020) {
    // The Astronomical Almanac: June solstice 2020 June 20, 21:44 UT; March equinox 2020
    // March 20, 03:50 UT; the mean obliquity of 2020, 23.4366 degrees.
    const double solstizio = 2459021.4056;
    const cielo::Eclittiche e = cielo::Eclittica(Corpo::Sole, solstizio);
    EXPECT_NEAR(e.longitudine * GRADI, 90, 0.02);
    EXPECT_EQ(e.latitudine, 0);
    EXPECT_NEAR(e.distanza, 1.0163, 0.0002);
    EXPECT_NEAR(cielo::DaEclittiche(e, solstizio).declinazione * GRADI, 23.4366, 0.001);

    const double equinozio = 2458928.6597;
    const double lon = cielo::Eclittica(Corpo::Sole, equinozio).longitudine * GRADI;
    EXPECT_NEAR(std::remainder(lon, 360.0), 0, 0.02);
}

TEST(Posizione, TheSunAtGreenwichAtTheSolsticeTransit) {
    // 2020 June 20: the Sun crosses the Greenwich meridian at 12:01.5 UT (equation of time
    // -1.5 minutes), due south, 90 - 51.4769 + 23.4366 degrees high.
    const cielo::Luogo greenwich{51.4769, 0};
    const cielo::Orizzontali o = cielo::Posizione(Corpo::Sole, greenwich, 2459021.0 + 1.5 / 1440);
    EXPECT_NEAR(o.altezza, 61.9597, 0.02);
    EXPECT_NEAR(o.azimut, 180, 0.5);
}

TEST(ElongazioneConSegno, EastInTheEveningWestInTheMorning) {
    struct Caso {
        cielo::Pianeta pianeta;
        double giornoGiuliano;
        double gradi; // the almanac's greatest elongation, signed
    };
    const Caso casi[] = {
        {cielo::Pianeta::Venere, 2458933.0, 46.1},    // 2020 March 24, east
        {cielo::Pianeta::Venere, 2459074.5, -45.8},   // 2020 August 13, west
        {cielo::Pianeta::Mercurio, 2459163.5, -19.1}, // 2020 November 10, west
        {cielo::Pianeta::Mercurio, 2459004.5, 23.6},  // 2020 June 4, east
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(cielo::ElongazioneConSegno(c.pianeta, c.giornoGiuliano), c.gradi, 0.3)
            << c.giornoGiuliano;
    }
}

TEST(Posizione, AzimuthFromNorthThroughEast) {
    // Rome at the June solstice: the Sun's centre at -0.8333 degrees stands 56.8 degrees from
    // north, north of east, at rising, and as far north of west at setting:
    // cos A = (sin dec - sin lat sin h) / (cos lat cos h).
    const cielo::Luogo roma{41.9028, 12.4964};
    const cielo::GiornoCielo g = cielo::Giorno(roma, {{2020, 6, 21}, 2459022.9166667});
    ASSERT_TRUE(g.albaSole && g.tramontoSole);
    EXPECT_NEAR(cielo::Posizione(Corpo::Sole, roma, *g.albaSole).azimut, 56.8, 0.3);
    EXPECT_NEAR(cielo::Posizione(Corpo::Sole, roma, *g.tramontoSole).azimut, 303.2, 0.3);
}

} // namespace
