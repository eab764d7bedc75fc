// The Earth tabulated for the searches keeps the places within a tenth of an arc-second of
// those on the exact Earth, over centuries and at the span's ends.
#include "posizioni/intervallo.h"
#include "posizioni/istante.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using posizioni::Corpo;

struct Tratto {
    double da; // Julian Day (UT)
    double giorni;
};

TEST(TerraTabulata, PlacesWithinATenthOfAnArcSecondOfTheExactEarth) {
    const Tratto tratti[] = {{2451544.5, 3650},                                  // 2000-2010
                             {2086307.5, 400},                                   // from 1000
                             {posizioni::GIORNO_GIULIANO_MASSIMO - 400, 400}};   // to 3000
    for (const Tratto& t : tratti) {
        const posizioni::TerraTabulata terra(t.da - 1, t.da + t.giorni + 1);
        double peggiore[4] = {};
        // Moments off the nodes, a prime number of hours apart.
        for (double s = 0.37; s < t.giorni; s += 97.0 / 24) {
            const posizioni::Istante esatto(t.da + s);
            const posizioni::Istante tabulato(t.da + s, terra);
            for (Corpo c : posizioni::CORPI) {
                const double d =
                    posizioni::Separazione(esatto.Di(c).vettore, tabulato.Di(c).vettore) * 3600;
                auto& p = peggiore[static_cast<int>(c)];
                p = std::max(p, d);
            }
        }
        for (Corpo c : posizioni::CORPI) {
            EXPECT_LT(peggiore[static_cast<int>(c)], 0.1) << "body " << static_cast<int>(c)
                                                          << " from " << t.da;
        }
    }
}

TEST(TerraTabulata, OutsideItsSpanTheEarthIsExact) {
    const posizioni::TerraTabulata terra(2451545.0, 2451555.0);
    const posizioni::Istante esatto(2452000.25);
    const posizioni::Istante fuori(2452000.25, terra);
    EXPECT_EQ(esatto.Di(Corpo::Venere).vettore, fuori.Di(Corpo::Venere).vettore);
}

} // namespace
