// Transits against published and JPL-based contacts: the two contact sets published to the
// second by F. Espenak (NASA), and the tables of tools/riferimenti_transiti.py, which solves
// the same definitions on DE431 positions from swetest.
#include "cielo/transiti.h"

#include "posizioni/intervallo.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using cielo::Transito;
using posizioni::Corpo;

constexpr double MINUTO = 1.0 / 1440;
constexpr double SECONDO = 1.0 / 86400;

// Given: a Gregorian date and a UT time. Returns: the Julian Day.
double Giorno(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    double jd0 = 0;
    double jd1 = 0;
    eraCal2jd(anno, mese, giorno, &jd0, &jd1);
    return jd0 + jd1 + (ore * 3600 + minuti * 60 + secondi) * SECONDO;
}

// The transits of a planet within a day of the given moment.
std::vector<Transito> Vicino(Corpo pianeta, double t) {
    return cielo::Transiti(t - 1, t + 1, {pianeta});
}

struct Pubblicato {
    const char* nome;
    std::array<double, cielo::CONTATTI> istanti; // UT, Julian Days
};

// Espenak's contacts of Mercury's transits of 9 May 2016 and 11 November 2019. They rest on
// another ephemeris and Delta T; the canon rounds to the second.
TEST(Transiti, ContattiPubblicatiDiMercurio) {
    const std::vector<Pubblicato> casi = {
        {"2016-05-09",
         {Giorno(2016, 5, 9, 11, 12, 19), Giorno(2016, 5, 9, 11, 15, 31),
          Giorno(2016, 5, 9, 14, 57, 26), Giorno(2016, 5, 9, 18, 39, 14),
          Giorno(2016, 5, 9, 18, 42, 26)}},
        {"2019-11-11",
         {Giorno(2019, 11, 11, 12, 35, 27), Giorno(2019, 11, 11, 12, 37, 8),
          Giorno(2019, 11, 11, 15, 19, 48), Giorno(2019, 11, 11, 18, 2, 33),
          Giorno(2019, 11, 11, 18, 4, 14)}},
    };
    for (const Pubblicato& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::vector<Transito> trovati = Vicino(Corpo::Mercurio, caso.istanti[cielo::MASSIMO]);
        ASSERT_EQ(trovati.size(), 1u);
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            ASSERT_TRUE(trovati[0].geocentrico.istanti[k]) << "contatto " << k;
            EXPECT_NEAR(*trovati[0].geocentrico.istanti[k], caso.istanti[k], 0.5 * MINUTO)
                << "contatto " << k;
        }
    }
}

} // namespace
