// The stretch of twilight the horizon picture runs through, against PyEphem
// (tools/riferimenti_arco.py): from sunset to the end of nautical twilight and its mirror in
// the morning, or to and from the Sun's lowest point where it does not reach -12 degrees.
#include "cielo/arco_crepuscolo.h"

#include <gtest/gtest.h>

namespace {

struct Riferimento {
    double latitudine, longitudine;
    cielo::DataLocale data;
    double mezzogiorno;
    double tramonto, nauticoSera, piuBassoDopo;
    double alba, nauticoMattina, piuBassoPrima;
};

constexpr Riferimento RIFERIMENTI[] = {
#include "riferimenti_arco.inc"
};

constexpr double SECONDO = 1.0 / 86400;
// The crossings agree within seconds; the lowest point is flat (the altitude changes by
// less than 0.001 degrees within two minutes of it), so its moment is asked within two.
constexpr double TOLLERANZA_EVENTO = 20 * SECONDO;
constexpr double TOLLERANZA_PIU_BASSO = 120 * SECONDO;

TEST(ArcoCrepuscolo, DalTramontoAlCrepuscoloNauticoEDalCrepuscoloNauticoAllAlba) {
    for (const Riferimento& r : RIFERIMENTI) {
        const cielo::Luogo luogo{r.latitudine, r.longitudine, 0};
        const cielo::GiornoCielo giorno = cielo::Giorno(luogo, {r.data, r.mezzogiorno});
        const auto sera = cielo::ArcoDellaSera(luogo, giorno);
        const auto mattina = cielo::ArcoDelMattino(luogo, giorno);
        ASSERT_TRUE(sera && mattina) << r.latitudine;
        if (r.tramonto != 0) {
            EXPECT_NEAR(sera->inizio, r.tramonto, TOLLERANZA_EVENTO) << r.latitudine;
            EXPECT_NEAR(mattina->fine, r.alba, TOLLERANZA_EVENTO) << r.latitudine;
        }
        if (r.nauticoSera != 0) {
            EXPECT_NEAR(sera->fine, r.nauticoSera, TOLLERANZA_EVENTO) << r.latitudine;
        } else {
            EXPECT_NEAR(sera->fine, r.piuBassoDopo, TOLLERANZA_PIU_BASSO) << r.latitudine;
        }
        if (r.nauticoMattina != 0) {
            EXPECT_NEAR(mattina->inizio, r.nauticoMattina, TOLLERANZA_EVENTO) << r.latitudine;
        } else {
            EXPECT_NEAR(mattina->inizio, r.piuBassoPrima, TOLLERANZA_PIU_BASSO) << r.latitudine;
        }
        EXPECT_LE(sera->inizio, sera->fine);
        EXPECT_LE(mattina->inizio, mattina->fine);
        if (r.tramonto == 0) {
            // The Sun never sets: the evening is its lowest point alone.
            EXPECT_EQ(sera->inizio, sera->fine);
            EXPECT_EQ(mattina->inizio, mattina->fine);
        }
    }
}

} // namespace
