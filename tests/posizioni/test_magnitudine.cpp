// Magnitudes by Mallama & Hilton (2018): each planet's phase curve against the test data
// published with the paper, and the join of Venus's two branches.
#include "posizioni/magnitudine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using posizioni::Corpo;

TEST(MagnitudinePianeta, MatchesTheTestDataPublishedWithThePaper) {
    // The test data that accompanies Mallama & Hilton (2018), three cases a planet from
    // full phase to a thin crescent, printed to 0.001 magnitude; Venus's last case lies on
    // the branch beyond 163.7 degrees.
    struct Caso {
        Corpo pianeta;
        double r, delta, alfa, V;
    };
    const Caso casi[] = {
        {Corpo::Mercurio, 0.310295423552, 1.32182643625754, 1.1677, -2.477},
        {Corpo::Mercurio, 0.413629222334, 0.92644808718613, 90.1662, 0.181},
        {Corpo::Mercurio, 0.448947624811, 0.56004973217883, 178.7284, 7.167},
        {Corpo::Venere, 0.722722540169, 1.71607489554051, 1.3232, -3.917},
        {Corpo::Venere, 0.721480714554, 0.37762511206278, 124.1348, -4.916},
        {Corpo::Venere, 0.726166592736, 0.28889582420642, 179.1845, -3.090},
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(posizioni::MagnitudinePianeta(c.pianeta, c.r, c.delta, c.alfa), c.V, 0.0005)
            << static_cast<int>(c.pianeta) << " " << c.alfa;
    }
}

TEST(MagnitudinePianeta, VenussBranchesMeetAt163Point7Degrees) {
    // The paper joins the two fits where they cross; a wrong coefficient in either opens a
    // step there.
    const double prima = posizioni::MagnitudinePianeta(Corpo::Venere, 1, 1, 163.7);
    const double dopo =
        posizioni::MagnitudinePianeta(Corpo::Venere, 1, 1, std::nextafter(163.7, 180.0));
    EXPECT_NEAR(prima, dopo, 0.01);
    EXPECT_NE(prima, dopo); // two branches, not one
}

} // namespace
