// Apparitions and extremes on made-up records: runs of dates at or above the threshold,
// broken by a date without twilight, cut by the range's ends; the best date; greatest
// elongations and conjunctions as strict extremes of the noon elongation.
#include "cielo/apparizioni.h"
#include "cielo/giorno.h"
#include "cielo/momenti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {

using cielo::Apparizione;
using cielo::DataLocale;
using cielo::Momento;
using cielo::Pianeta;
using cielo::TipoEstremo;

constexpr double NESSUNA = -1000; // no twilight that date

// Mercury's records for consecutive dates of March 2024: its altitude at the end of evening
// twilight and at the start of morning twilight, its noon elongation and phase.
std::vector<cielo::GiornoCielo> Giorni(const std::vector<double>& sera,
                                       const std::vector<double>& mattina,
                                       const std::vector<double>& elongazione,
                                       const std::vector<double>& fase) {
    std::vector<cielo::GiornoCielo> giorni(sera.size());
    for (std::size_t i = 0; i < giorni.size(); ++i) {
        cielo::GiornoCielo& g = giorni[i];
        g.data = {2024, 3, static_cast<int>(i) + 1};
        cielo::PianetaDelGiorno& m = g.pianeti[static_cast<int>(Pianeta::Mercurio)];
        if (sera[i] != NESSUNA) {
            m.sera = cielo::Orizzontali{sera[i], 270};
        }
        if (mattina[i] != NESSUNA) {
            m.mattina = cielo::Orizzontali{mattina[i], 90};
        }
        m.elongazione = elongazione[i];
        m.fase = fase[i];
        m.magnitudine = -1 + 0.1 * static_cast<double>(i);
    }
    return giorni;
}

DataLocale Marzo(int giorno) {
    return {2024, 3, giorno};
}

TEST(Apparizioni, RunsAtOrAboveTheThresholdBrokenByMissingTwilight) {
    //                  1     2  3  4  5  6        7  8  9  10
    const auto giorni = Giorni({3, 5, 7, 9, 8, NESSUNA, 6, 4, 5, 6}, {6, 6, 4, 4, 4, 4, 4, 4, 4, 4},
                               {10, 12, 15, 14, 13, 12, 11, 10, 9, 8},
                               {0.8, 0.7, 0.6, 0.5, 0.45, 0.4, 0.35, 0.3, 0.25, 0.2});
    const std::vector<Apparizione> a = cielo::Apparizioni(giorni, Pianeta::Mercurio);
    ASSERT_EQ(a.size(), 4u);

    // The morning run on the first two dates: cut by the range's start.
    EXPECT_EQ(a[0].momento, Momento::Mattina);
    EXPECT_EQ(a[0].dal, Marzo(1));
    EXPECT_EQ(a[0].al, Marzo(2));
    EXPECT_EQ(a[0].migliore, Marzo(1)); // equal altitudes: the first
    EXPECT_FALSE(a[0].intera);
    EXPECT_FALSE(a[0].massimaElongazione);

    // Evening, 2 to 5: the threshold itself counts; best on the 4th; the greatest
    // elongation on the 3rd; whole.
    EXPECT_EQ(a[1].momento, Momento::Sera);
    EXPECT_EQ(a[1].pianeta, Pianeta::Mercurio);
    EXPECT_EQ(a[1].dal, Marzo(2));
    EXPECT_EQ(a[1].al, Marzo(5));
    EXPECT_EQ(a[1].migliore, Marzo(4));
    EXPECT_EQ(a[1].altezzaMigliore, 9);
    EXPECT_DOUBLE_EQ(a[1].magnitudineMigliore, -0.7);
    EXPECT_EQ(a[1].faseMigliore, 0.5);
    EXPECT_EQ(a[1].elongazioneMigliore, 14);
    EXPECT_EQ(a[1].massimaElongazione, Marzo(3));
    EXPECT_TRUE(a[1].intera);

    // The 6th has no twilight: a new run on the 7th alone.
    EXPECT_EQ(a[2].dal, Marzo(7));
    EXPECT_EQ(a[2].al, Marzo(7));
    EXPECT_TRUE(a[2].intera);

    // 9 and 10: cut by the range's end.
    EXPECT_EQ(a[3].dal, Marzo(9));
    EXPECT_EQ(a[3].al, Marzo(10));
    EXPECT_EQ(a[3].migliore, Marzo(10));
    EXPECT_FALSE(a[3].intera);
}

TEST(Apparizioni, TheThresholdIsTheCallers) {
    const auto giorni =
        Giorni({3, 5, 7, 9, 8}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, {0.5, 0.5, 0.5, 0.5, 0.5});
    const auto a = cielo::Apparizioni(giorni, Pianeta::Mercurio, 8);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].dal, Marzo(4));
    EXPECT_EQ(a[0].al, Marzo(5));
    EXPECT_TRUE(cielo::Apparizioni(giorni, Pianeta::Venere, 8).empty());
}

TEST(Estremi, StrictExtremesOfTheUnsignedNoonElongation) {
    const auto giorni = Giorni({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                               // 1    2   3   4  5   6    7    8    9   10   11
                               {20, 25, 24, 10, 2, -3, -20, -22, -21, -21, -19},
                               {0.5, 0.5, 0.5, 0.3, 0.1, 0.2, 0.4, 0.5, 0.5, 0.5, 0.6});
    const auto e = cielo::Estremi(giorni, Pianeta::Mercurio);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].tipo, TipoEstremo::ElongazioneEst);
    EXPECT_EQ(e[0].data, Marzo(2));
    EXPECT_EQ(e[0].elongazione, 25);
    EXPECT_EQ(e[1].tipo, TipoEstremo::Inferiore); // |2| below |10| and |-3|, phase 0.1
    EXPECT_EQ(e[1].data, Marzo(5));
    EXPECT_EQ(e[2].tipo, TipoEstremo::ElongazioneOvest);
    EXPECT_EQ(e[2].data, Marzo(8));
    // 9 and 10 are equal: neither is strictly below both neighbours; the ends have one.

    const auto superiore = Giorni({0, 0, 0}, {0, 0, 0}, {-2, 1, 3}, {0.9, 1, 0.9});
    const auto s = cielo::Estremi(superiore, Pianeta::Mercurio);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].tipo, TipoEstremo::Superiore);
    EXPECT_EQ(s[0].pianeta, Pianeta::Mercurio);
}

TEST(Estremi, MercurysEventsOf2024FromRome) {
    // The Astronomical Almanac for 2024: Mercury's greatest elongations and conjunctions.
    // Noon at 11:00 UT (Rome's standard time) every date from 1 January 2024.
    std::vector<cielo::GiornoLocale> date;
    const int lunghezze[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mese = 1; mese <= 12; ++mese) {
        for (int giorno = 1; giorno <= lunghezze[mese - 1]; ++giorno) {
            const double mezzogiorno = 2460310.5 + static_cast<double>(date.size()) + 11.0 / 24;
            date.push_back({{2024, mese, giorno}, mezzogiorno});
        }
    }
    const auto giorni = cielo::Giorni({41.9028, 12.4964}, date);
    struct Atteso {
        TipoEstremo tipo;
        int giorno; // of the year
        int giorni; // tolerance: flat maxima within 2 days, conjunctions within 1
    };
    const Atteso attesi[] = {
        {TipoEstremo::ElongazioneOvest, 12, 2},  // January 12
        {TipoEstremo::Superiore, 59, 1},         // February 28
        {TipoEstremo::ElongazioneEst, 84, 2},    // March 24
        {TipoEstremo::Inferiore, 102, 1},        // April 11
        {TipoEstremo::ElongazioneOvest, 130, 2}, // May 9
        {TipoEstremo::Superiore, 166, 1},        // June 14
        {TipoEstremo::ElongazioneEst, 204, 2},   // July 22
        {TipoEstremo::Inferiore, 232, 1},        // August 19
        {TipoEstremo::ElongazioneOvest, 249, 2}, // September 5
        {TipoEstremo::Superiore, 274, 1},        // September 30
        {TipoEstremo::ElongazioneEst, 321, 2},   // November 16
        {TipoEstremo::Inferiore, 341, 1},        // December 6
        {TipoEstremo::ElongazioneOvest, 360, 2}, // December 25
    };
    const auto estremi = cielo::Estremi(giorni, Pianeta::Mercurio);
    ASSERT_EQ(estremi.size(), std::size(attesi));
    for (std::size_t i = 0; i < estremi.size(); ++i) {
        EXPECT_EQ(estremi[i].tipo, attesi[i].tipo) << i;
        // The record's date index is its day of the year less one.
        const auto trovato = std::find_if(giorni.begin(), giorni.end(),
                                          [&](const auto& g) { return g.data == estremi[i].data; });
        const int giorno = static_cast<int>(trovato - giorni.begin()) + 1;
        EXPECT_NEAR(giorno, attesi[i].giorno, attesi[i].giorni) << i;
    }

    // The spring evening apparition holds the greatest elongation of March 24 and is whole.
    const auto apparizioni = cielo::Apparizioni(giorni, Pianeta::Mercurio);
    const auto primavera = std::find_if(apparizioni.begin(), apparizioni.end(), [](const auto& a) {
        return a.momento == Momento::Sera && a.dal <= DataLocale{2024, 3, 24} &&
               DataLocale{2024, 3, 24} <= a.al;
    });
    ASSERT_NE(primavera, apparizioni.end());
    EXPECT_TRUE(primavera->intera);
    ASSERT_TRUE(primavera->massimaElongazione);
    EXPECT_EQ(primavera->massimaElongazione, estremi[2].data);
    EXPECT_GT(primavera->altezzaMigliore, 5);
}

} // namespace

namespace {

// A white night: where the Sun stays above -6 degrees all night, the planets' evening and
// morning places are taken at its lowest point, the lower culmination after and before the
// transit; where it stays below all day, there are none.
TEST(GiornoCielo, ANightWithoutDuskTakesThePlanetsAtTheSunsLowestPoint) {
    const cielo::Luogo reykjavik{64.15, -21.94};
    const cielo::GiornoCielo g = cielo::Giorno(reykjavik, {{2024, 6, 21}, 2460483.0});
    EXPECT_FALSE(g.fineCrepuscolo || g.inizioCrepuscolo);
    ASSERT_TRUE(g.sera && g.mattina);
    EXPECT_NEAR(*g.sera - g.transitoSole, 0.5, 0.01);
    EXPECT_NEAR(g.transitoSole - *g.mattina, 0.5, 0.01);
    for (double momento : {*g.sera, *g.mattina}) {
        const double altezza = cielo::Posizione(cielo::Corpo::Sole, reykjavik, momento).altezza;
        EXPECT_GT(altezza, cielo::CREPUSCOLO_CIVILE);
        for (double lato : {-10.0 / 1440, 10.0 / 1440}) {
            EXPECT_GT(cielo::Posizione(cielo::Corpo::Sole, reykjavik, momento + lato).altezza,
                      altezza);
        }
    }
    for (Pianeta p : cielo::PIANETI) {
        ASSERT_TRUE(g.DelPianeta(p).sera && g.DelPianeta(p).mattina);
        EXPECT_NEAR(g.DelPianeta(p).sera->altezza,
                    cielo::Posizione(cielo::CorpoDi(p), reykjavik, *g.sera).altezza, 1e-3);
    }
    // Longyearbyen in December: the Sun below -6 degrees all day, no evening at all.
    const cielo::GiornoCielo buio = cielo::Giorno({78.22, 15.65}, {{2024, 12, 21}, 2460666.0});
    EXPECT_FALSE(buio.sera || buio.mattina || buio.DelPianeta(Pianeta::Venere).sera);
}

} // namespace
