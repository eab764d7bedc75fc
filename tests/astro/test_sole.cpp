// The Sun's true longitude and distance against worked values.
#include "astro/calendario.h"
#include "astro/errore.h"
#include "astro/sole.h"

#include <gtest/gtest.h>

namespace {

struct CasoSole {
    const char* quando;
    double T;
    double longitudine; // radians, unreduced
    double distanza;    // AU
};

TEST(TERRESTRE, MatchesWorkedValues) {
    auto T = [](double d, double m, double y) {
        return astro::SecoliGiuliani(astro::GiornoGiuliano(d, m, y));
    };
    const CasoSole casi[] = {
        {"T = 0: both quadrant loops add pi twice", 0.0, 4.880717831, 0.983255287},
        {"T = 1: 2000 January 1, 12h", 1.0, 4.893579852, 0.983307198},
        {"2024 April 15: E gets pi once, v none", T(15, 4, 2024), 0.445516670, 1.003252563},
        {"2024 February 1: neither loop adds", T(1, 2, 2024), 5.438599437, 0.985229195},
        {"2024 March 21: handed over above 2 pi", T(21, 3, 2024), 6.298418426, 0.996125499},
        {"2024 July 4: near aphelion", T(4, 7, 2024), 1.789497583, 1.016697187},
        {"2020 March 24, 12h", astro::SecoliGiuliani(2458933.0), 0.0753135, 0.9971239},
    };
    for (const auto& c : casi) {
        double longitudine = 0;
        double distanza = 0;
        astro::TERRESTRE(c.T, longitudine, distanza);
        EXPECT_NEAR(longitudine, c.longitudine, 5e-8) << c.quando;
        EXPECT_NEAR(distanza, c.distanza, 5e-8) << c.quando;
    }
}

TEST(TERRESTRE, RefusesTimesWhereTheEarthsEccentricityLeavesTheEllipse) {
    double longitudine = 0;
    double distanza = 0;
    EXPECT_THROW(astro::TERRESTRE(3000, longitudine, distanza), astro::ErroreCalcolo);
    EXPECT_THROW(astro::TERRESTRE(-4000, longitudine, distanza), astro::ErroreCalcolo);
    EXPECT_NO_THROW(astro::TERRESTRE(2600, longitudine, distanza));
}

} // namespace
