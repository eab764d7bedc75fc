// Magnitudes by Mallama & Hilton (2018): the phase angle from the three distances, each
// planet's phase curve and the join of Venus's two branches.
#include "cielo/magnitudine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cielo::Pianeta;

TEST(AngoloDiFase, FollowsTheLawOfCosines) {
    struct Caso {
        double r, delta, R, gradi;
    };
    const Caso casi[] = {
        {1, 1, std::sqrt(2.0), 90}, // Sun, planet and Earth at a right angle
        {1, 1, 1, 60},              // an equilateral triangle
        {0.7, 0.3, 1.0, 180},       // the planet between the Sun and the Earth
        {0.7, 1.7, 1.0, 0},         // the planet behind the Sun
        {0.72, 0.5, 1.0, 108.7637}, // a crescent Venus
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(cielo::AngoloDiFase(c.r, c.delta, c.R), c.gradi, 1e-4)
            << c.r << " " << c.delta << " " << c.R;
    }
}

TEST(Magnitudine, MatchesTheTestDataPublishedWithThePaper) {
    // The test data that accompanies Mallama & Hilton (2018), three cases a planet from
    // full phase to a thin crescent, printed to 0.001 magnitude; Venus's last case lies on
    // the branch beyond 163.7 degrees.
    struct Caso {
        Pianeta pianeta;
        double r, delta, alfa, V;
    };
    const Caso casi[] = {
        {Pianeta::Mercurio, 0.310295423552, 1.32182643625754, 1.1677, -2.477},
        {Pianeta::Mercurio, 0.413629222334, 0.92644808718613, 90.1662, 0.181},
        {Pianeta::Mercurio, 0.448947624811, 0.56004973217883, 178.7284, 7.167},
        {Pianeta::Venere, 0.722722540169, 1.71607489554051, 1.3232, -3.917},
        {Pianeta::Venere, 0.721480714554, 0.37762511206278, 124.1348, -4.916},
        {Pianeta::Venere, 0.726166592736, 0.28889582420642, 179.1845, -3.090},
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(cielo::Magnitudine(c.pianeta, c.r, c.delta, c.alfa), c.V, 0.0005)
            << static_cast<int>(c.pianeta) << " " << c.alfa;
    }
}

TEST(Magnitudine, VenussBranchesMeetAt163Point7Degrees) {
    // The paper joins the two fits where they cross; a wrong coefficient in either opens a
    // step there.
    const double prima = cielo::Magnitudine(Pianeta::Venere, 1, 1, 163.7);
    const double dopo = cielo::Magnitudine(Pianeta::Venere, 1, 1, std::nextafter(163.7, 180.0));
    EXPECT_NEAR(prima, dopo, 0.01);
    EXPECT_NE(prima, dopo); // two branches, not one
}

} // namespace
