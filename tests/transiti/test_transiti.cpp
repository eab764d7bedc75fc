// Transits against published and JPL-based contacts: the two contact sets published to the
// second by F. Espenak (NASA), and the tables of tools/riferimenti_transiti.py, which solves
// the same definitions on DE431 positions from swetest.
#include "cielo/transiti.h"

#include "posizioni/intervallo.h"
#include "tests/transiti/riferimenti.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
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

using prove::DAL_LUOGO;
using prove::GEOCENTRICI;
using prove::Riferimento;
using prove::RiferimentoDalLuogo;

// A transit is grazing when its least distance exceeds 95 % of the Sun's radius.
bool Radente(Corpo pianeta, double massimo, double separazione) {
    return separazione > 0.95 * cielo::PostoEsatto(pianeta, massimo, std::nullopt).raggioSole;
}

// The tolerance on the moments: a minute for Mercury, four for Venus, five when grazing.
double TolleranzaGeocentrica(Corpo pianeta, bool radente) {
    return (radente ? 5 : pianeta == Corpo::Mercurio ? 1 : 4) * MINUTO;
}

// The span's transits of one planet, as the search returns them for 1601 to the end year.
std::vector<Transito> DelPianeta(Corpo pianeta, int fine) {
    return cielo::Transiti(Giorno(1601, 1, 1, 0, 0, 0), Giorno(fine, 1, 1, 0, 0, 0), {pianeta});
}

// Every transit of the JPL-based reference is found, and no other: Mercury's 94 of
// 1601-2300, Venus's of 1601-3000.
TEST(Transiti, TuttiTrovatiNessunoInventato) {
    for (const auto& [pianeta, fine] : {std::pair{Corpo::Mercurio, 2301}, {Corpo::Venere, 3000}}) {
        std::vector<double> attesi;
        for (const Riferimento& r : GEOCENTRICI) {
            if (r.pianeta == pianeta) {
                attesi.push_back(r.istanti[cielo::MASSIMO]);
            }
        }
        std::vector<double> trovati;
        for (const Transito& t : DelPianeta(pianeta, fine)) {
            trovati.push_back(*t.geocentrico.istanti[cielo::MASSIMO]);
        }
        ASSERT_EQ(trovati.size(), attesi.size());
        for (std::size_t n = 0; n < attesi.size(); ++n) {
            EXPECT_NEAR(trovati[n], attesi[n], 5 * MINUTO) << "transito " << n;
        }
    }
    EXPECT_EQ(std::count_if(GEOCENTRICI.begin(), GEOCENTRICI.end(),
                            [](const Riferimento& r) { return r.pianeta == Corpo::Mercurio; }),
              94);
}

// The geocentric contacts, greatest transit and least distance of every reference transit.
TEST(Transiti, GeocentriciComeIlRiferimento) {
    for (const Riferimento& r : GEOCENTRICI) {
        const double massimo = r.istanti[cielo::MASSIMO];
        SCOPED_TRACE(testing::Message() << "massimo " << massimo);
        const std::vector<Transito> trovati = Vicino(r.pianeta, massimo);
        ASSERT_EQ(trovati.size(), 1u);
        const cielo::Circostanze& c = trovati[0].geocentrico;
        const bool radente = Radente(r.pianeta, massimo, r.separazione);
        const double tolleranza = TolleranzaGeocentrica(r.pianeta, radente);
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            ASSERT_EQ(c.istanti[k].has_value(), r.istanti[k] != 0) << "contatto " << k;
            if (r.istanti[k] != 0) {
                EXPECT_NEAR(*c.istanti[k], r.istanti[k], tolleranza) << "contatto " << k;
            }
        }
        EXPECT_NEAR(c.separazioneMinima, r.separazione, r.pianeta == Corpo::Mercurio ? 2 : 8);
    }
}

// From places: the contacts within a minute (Mercury) or two (Venus), five when grazing;
// the Sun's altitude at each within 0.1 degrees beyond what the Sun climbs or sinks (at most
// a quarter of a degree a minute) between the reference's moment and the one found.
TEST(Transiti, DalLuogoComeIlRiferimento) {
    for (const RiferimentoDalLuogo& r : DAL_LUOGO) {
        SCOPED_TRACE(r.luogo);
        const double massimo = r.istanti[cielo::MASSIMO];
        const std::vector<Transito> trovati = Vicino(r.pianeta, massimo);
        ASSERT_EQ(trovati.size(), 1u);
        const cielo::TransitoDalLuogo locale = cielo::DalLuogo(trovati[0], r.osservatore);
        const bool radente = Radente(r.pianeta, massimo, r.separazione);
        const double tolleranza = (radente ? 5 : r.pianeta == Corpo::Mercurio ? 1 : 2) * MINUTO;
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            ASSERT_EQ(locale.contatti.istanti[k].has_value(), r.istanti[k] != 0) << "contatto " << k;
            if (r.istanti[k] != 0) {
                EXPECT_NEAR(*locale.contatti.istanti[k], r.istanti[k], tolleranza) << "contatto " << k;
                const double scarto = std::fabs(*locale.contatti.istanti[k] - r.istanti[k]);
                EXPECT_NEAR(*locale.altezzaSole[k], r.altezzaSole[k], 0.1 + 0.25 * scarto / MINUTO)
                    << "contatto " << k;
            }
        }
        EXPECT_NEAR(locale.contatti.separazioneMinima, r.separazione,
                    r.pianeta == Corpo::Mercurio ? 2 : 8);
    }
}

} // namespace
