// Where the bodies stand against almanac facts and PyEphem: the Sun at its meridian transit
// at Greenwich on the June solstice of 2020 (the day record's anchor), the sign of the
// elongations at Venus's and Mercury's greatest elongations, the Sun's azimuths at rising
// and setting.
#include "cielo/coordinate.h"

#include "cielo/giorno.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cielo::Corpo;

constexpr double MINUTO = 1.0 / 1440; // days

TEST(Posizione, TheSunAtGreenwichAtTheSolsticeTransit) {
    // 2020 June 20: the Sun crosses the Greenwich meridian at 12:01:41 UT (PyEphem,
    // next_transit), due south, 90 - 51.4769 + 23.4366 degrees high less its parallax.
    const cielo::Luogo greenwich{51.4769, 0};
    const double transito = 2459021.0 + 1.6892 * MINUTO;
    const cielo::Orizzontali o = cielo::Posizione(Corpo::Sole, greenwich, transito);
    EXPECT_NEAR(o.altezza, 61.9597, 0.002);
    EXPECT_NEAR(o.azimut, 180, 0.001);
    // The day record of that date is anchored on the same transit.
    const cielo::GiornoCielo g = cielo::Giorno(greenwich, {{2020, 6, 20}, 2459021.0 - 1.0 / 24});
    EXPECT_NEAR(g.transitoSole, transito, 2.0 / 86400);
}

TEST(GiornoCielo, ElongationsEastInTheEveningWestInTheMorning) {
    // The almanac's greatest elongations of 2020, signed, at noon UT of their dates.
    struct Caso {
        cielo::Pianeta pianeta;
        double giornoGiuliano;
        double gradi;
    };
    const Caso casi[] = {
        {cielo::Pianeta::Venere, 2458933.0, 46.1},    // March 24, east
        {cielo::Pianeta::Venere, 2459075.0, -45.8},   // August 13, west
        {cielo::Pianeta::Mercurio, 2459164.0, -19.1}, // November 10, west
        {cielo::Pianeta::Mercurio, 2459005.0, 23.6},  // June 4, east
    };
    for (const Caso& c : casi) {
        const cielo::GiornoCielo g = cielo::Giorno({0, 0}, {{2020, 1, 1}, c.giornoGiuliano});
        EXPECT_NEAR(g.DelPianeta(c.pianeta).elongazione, c.gradi, 0.1) << c.giornoGiuliano;
    }
}

TEST(Posizione, AzimuthFromNorthThroughEast) {
    // Rome at the June solstice: the Sun's centre at -0.8333 degrees stands 56.8 degrees from
    // north, north of east, at rising, and as far north of west at setting:
    // cos A = (sin dec - sin lat sin h) / (cos lat cos h).
    const cielo::Luogo roma{41.9028, 12.4964};
    const cielo::GiornoCielo g = cielo::Giorno(roma, {{2020, 6, 21}, 2459022.9166667});
    ASSERT_TRUE(g.albaSole && g.tramontoSole);
    EXPECT_NEAR(cielo::Posizione(Corpo::Sole, roma, *g.albaSole).azimut, 56.8, 0.1);
    EXPECT_NEAR(cielo::Posizione(Corpo::Sole, roma, *g.tramontoSole).azimut, 303.2, 0.1);
}

} // namespace
