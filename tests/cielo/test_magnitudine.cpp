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

TEST(Magnitudine, FollowsThePhaseCurvesOfMallamaHilton) {
    // Values of the paper's equations, Mercury (1) and Venus (2, 3), across the phase angles
    // seen from the Earth; 1.2 degrees at r delta = 0.41 is Mercury at its brightest, -2.48.
    struct Caso {
        Pianeta pianeta;
        double r, delta, alfa, V;
    };
    const Caso casi[] = {
        {Pianeta::Mercurio, 0.4, 1.2, 0, -2.2068},
        {Pianeta::Mercurio, 0.31, 1.32, 1.2, -2.4797},
        {Pianeta::Mercurio, 0.45, 0.6, 50, -1.8317},
        {Pianeta::Mercurio, 0.35, 0.7, 120, 0.4650},
        {Pianeta::Mercurio, 0.33, 0.68, 170, 5.4345},
        {Pianeta::Venere, 0.72, 1.7, 2, -3.9457},
        {Pianeta::Venere, 0.72, 0.7, 90, -4.4443},
        {Pianeta::Venere, 0.72, 0.3, 150, -4.5450},
        {Pianeta::Venere, 0.72, 0.27, 163.7, -4.1570},
        {Pianeta::Venere, 0.72, 0.26, 170, -4.3532},
        {Pianeta::Venere, 0.72, 0.26, 179, -3.3714},
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(cielo::Magnitudine(c.pianeta, c.r, c.delta, c.alfa), c.V, 1e-4)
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
