// Rising, setting and twilight: every moment found has the body's centre at the event's
// altitude, inside its 24 hours, and away from the poles every event is found; a short dip
// through the altitude near the poles is found, a near miss is not; polar day and night
// have no events; outside 1000-3000 nothing is computed.
#include "cielo/giorno.h"
#include "cielo/momenti.h"

#include "posizioni/intervallo.h"
#include "posizioni/istante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

using cielo::Corpo;


struct Evento {
    Corpo corpo;
    double altezza;
};

constexpr Evento EVENTI[] = {
    {Corpo::Sole, cielo::ORIZZONTE_SOLE},
    {Corpo::Sole, cielo::CREPUSCOLO_CIVILE},
    {Corpo::Mercurio, cielo::ORIZZONTE_PIANETA},
    {Corpo::Venere, cielo::ORIZZONTE_PIANETA},
};

double Altezza(Corpo corpo, const cielo::Luogo& luogo, double giornoGiuliano) {
    return cielo::Posizione(corpo, luogo, giornoGiuliano).altezza;
}

// How far from the event's altitude the exact place may stand at a moment found on the
// interpolated curve, degrees: 3e-5 (0.1"); 1e-3 within three degrees of the Sun, where the
// Sun's bending of a planet's light changes within hours.
double Tolleranza(Corpo corpo, double giornoGiuliano) {
    if (corpo == Corpo::Sole) {
        return 3e-5;
    }
    const posizioni::Istante istante(giornoGiuliano);
    return std::fabs(*istante.Di(cielo::CorpoPreciso(corpo)).elongazione) < 3 ? 1e-3 : 3e-5;
}

TEST(Momenti, FoundMomentsHaveTheCentreAtTheAltitudeWithinTheirDay) {
    // Latitudes from pole to pole, the polar circles and the poles included, over the
    // seasons of three centuries; noon at 12:00 in the longitude's whole-hour zone.
    const double latitudini[] = {-90,  -89.9, -78, -66.6, -66.5, -50, -23.4, 0,
                                 23.4, 45,    60,  65.7,  66.6,  70,  80,    90};
    int trovati = 0;
    for (double lat : latitudini) {
        for (int k = 0; k < 24; ++k) {
            const double lon = -172.5 + 15 * k;
            const double mezzogiorno = 2415021.0 + 3061.7 * k + 0.5 - k / 24.0 + 0.0417 * lat;
            const cielo::Luogo luogo{lat, lon};
            for (const Evento& e : EVENTI) {
                SCOPED_TRACE(testing::Message()
                             << lat << ", " << lon << " JD " << mezzogiorno << " body "
                             << static_cast<int>(e.corpo) << " at " << e.altezza);
                const auto tramonto = cielo::Tramonto(e.corpo, luogo, mezzogiorno, e.altezza);
                const auto sorgere = cielo::Sorgere(e.corpo, luogo, mezzogiorno, e.altezza);
                for (const auto& momento : {tramonto, sorgere}) {
                    if (momento) {
                        EXPECT_NEAR(Altezza(e.corpo, luogo, *momento), e.altezza,
                                    Tolleranza(e.corpo, *momento));
                        ++trovati;
                    }
                }
                // Below 60 degrees of latitude every body rises and sets every day and the
                // Sun reaches -6 degrees every night: each event is found.
                if (std::fabs(lat) < 60) {
                    EXPECT_TRUE(tramonto && sorgere);
                }
                if (tramonto) {
                    EXPECT_GE(*tramonto, mezzogiorno);
                    EXPECT_LE(*tramonto, mezzogiorno + 1);
                }
                if (sorgere) {
                    EXPECT_LE(*sorgere, mezzogiorno);
                    EXPECT_GE(*sorgere, mezzogiorno - 1);
                }
                // Away from the poles the crossings go the right way.
                if (std::fabs(lat) < 60 && tramonto && sorgere) {
                    constexpr double POCO = 1e-3; // days
                    EXPECT_GT(Altezza(e.corpo, luogo, *tramonto - POCO), e.altezza);
                    EXPECT_LT(Altezza(e.corpo, luogo, *tramonto + POCO), e.altezza);
                    EXPECT_LT(Altezza(e.corpo, luogo, *sorgere - POCO), e.altezza);
                    EXPECT_GT(Altezza(e.corpo, luogo, *sorgere + POCO), e.altezza);
                }
            }
        }
    }
    EXPECT_GE(trovati, 9 * 24 * 4 * 2); // the nine latitudes below 60, and more beyond
}

TEST(Momenti, EveryDayRecordOfFiveYearsHasItsBodiesAtTheirAltitudes) {
    // Consecutive dates share their nodes; each event of the records, at the equator and at
    // 45 degrees, has its body's centre at the event's altitude, and the twilight places are
    // the exact ones at those moments.
    std::vector<cielo::GiornoLocale> date;
    for (int i = 0; i < 5 * 365; ++i) {
        date.push_back({{2000, 1, 1}, 2451545.0 + i});
    }
    for (double lat : {0.0, 45.0}) {
        const cielo::Luogo luogo{lat, 0};
        for (const cielo::GiornoCielo& g : cielo::Giorni(luogo, date)) {
            const std::pair<std::optional<double>, double> sole[] = {
                {g.tramontoSole, cielo::ORIZZONTE_SOLE},
                {g.fineCrepuscolo, cielo::CREPUSCOLO_CIVILE},
                {g.inizioCrepuscolo, cielo::CREPUSCOLO_CIVILE},
                {g.albaSole, cielo::ORIZZONTE_SOLE}};
            for (const auto& [momento, altezza] : sole) {
                ASSERT_TRUE(momento);
                EXPECT_NEAR(Altezza(Corpo::Sole, luogo, *momento), altezza, 3e-5) << *momento;
            }
            for (cielo::Pianeta p : cielo::PIANETI) {
                const Corpo corpo = cielo::CorpoDi(p);
                for (const auto& momento : {g.DelPianeta(p).tramonto, g.DelPianeta(p).sorgere}) {
                    ASSERT_TRUE(momento);
                    EXPECT_NEAR(Altezza(corpo, luogo, *momento), cielo::ORIZZONTE_PIANETA,
                                Tolleranza(corpo, *momento))
                        << *momento;
                }
                ASSERT_TRUE(g.DelPianeta(p).sera && g.sera);
                const cielo::Orizzontali esatta = cielo::Posizione(corpo, luogo, *g.sera);
                EXPECT_NEAR(g.DelPianeta(p).sera->altezza, esatta.altezza, Tolleranza(corpo, *g.sera));
                EXPECT_NEAR(g.DelPianeta(p).sera->azimut, esatta.azimut, 1e-3);
            }
        }
    }
}

// The latitude at which the Sun's centre culminates `oltre` degrees beyond the altitude:
// below it at the lower culmination (midnight sun just failing) when inferiore, above it at
// the upper one (polar night just failing) otherwise. The dates are near the solstices,
// when the declination hardly moves.
double LatitudineRadente(double altezza, double oltre, double giornoGiuliano, bool inferiore) {
    const double dec =
        posizioni::Istante(giornoGiuliano).Di(posizioni::Corpo::Sole).declinazione;
    // Lower culmination: h = lat + dec - 90; upper: h = 90 - lat + dec.
    return inferiore ? 90 - dec + altezza - oltre : 90 + dec - altezza - oltre;
}

TEST(Momenti, ACrossingShorterThanTheSamplingIsFound) {
    // The Sun's centre culminates 0.01 degrees beyond an event's altitude, an hour from the
    // nearest of the samples, taken two hours apart from noon: it crosses down and back up
    // within minutes. 0.01 degrees short of the altitude, it does not cross at all.
    struct Caso {
        const char* nome;
        double altezza;
        double mezzogiorno; // Julian Day of 12:00 UT
        double longitudine;
        bool inferiore; // a dip at the lower culmination, else a peak at the upper one
    };
    const Caso casi[] = {
        // 2020 June 21-22 at 15 E: the lower culmination near 23:00 UT; midnight sun
        // just failing.
        {"tramonto e alba", cielo::ORIZZONTE_SOLE, 2459022.0, 15, true},
        // 2020 December 21 at 15 W: the upper culmination near 13:00 UT; the Sun just reaches
        // civil twilight.
        {"crepuscolo", cielo::CREPUSCOLO_CIVILE, 2459205.0, -15, false},
    };
    for (const Caso& c : casi) {
        const double culminazione = c.mezzogiorno + (c.inferiore ? 0.5 : 0) - c.longitudine / 360;
        for (double oltre : {0.01, -0.01}) {
            SCOPED_TRACE(testing::Message() << c.nome << " " << oltre);
            const cielo::Luogo luogo{LatitudineRadente(c.altezza, oltre, culminazione, c.inferiore),
                                     c.longitudine};
            const auto giu = cielo::Tramonto(Corpo::Sole, luogo, c.mezzogiorno, c.altezza);
            const auto su = cielo::Sorgere(Corpo::Sole, luogo, c.mezzogiorno + 1, c.altezza);
            if (oltre < 0) {
                EXPECT_FALSE(giu);
                EXPECT_FALSE(su);
                continue;
            }
            ASSERT_TRUE(giu && su);
            EXPECT_NEAR(*giu, culminazione, 10.0 / 1440);
            EXPECT_NEAR(*su, culminazione, 10.0 / 1440);
            EXPECT_EQ(*giu < *su, c.inferiore);
            EXPECT_NEAR(Altezza(Corpo::Sole, luogo, *giu), c.altezza, 3e-5);
            EXPECT_NEAR(Altezza(Corpo::Sole, luogo, *su), c.altezza, 3e-5);
        }
    }
}

TEST(Momenti, PolarDayAndNightHaveNoEvents) {
    const cielo::Luogo svalbard{78.22, 15.65};
    const double giugno = 2459022.0 - 1.0 / 24; // 2020 June 21, local noon
    const double dicembre = 2459205.0 - 1.0 / 24;
    for (double altezza : {cielo::ORIZZONTE_SOLE, cielo::CREPUSCOLO_CIVILE}) {
        for (double mezzogiorno : {giugno, dicembre}) {
            EXPECT_FALSE(cielo::Tramonto(Corpo::Sole, svalbard, mezzogiorno, altezza));
            EXPECT_FALSE(cielo::Sorgere(Corpo::Sole, svalbard, mezzogiorno, altezza));
        }
    }
    // At the pole itself a planet circles at a nearly constant altitude.
    EXPECT_FALSE(cielo::Tramonto(Corpo::Venere, {90, 0}, giugno, cielo::ORIZZONTE_PIANETA));
}

TEST(Momenti, AMomentOutside1000To3000IsRefused) {
    const double fuori[] = {NAN,
                            INFINITY,
                            1e12,
                            -1e12,
                            1e9,
                            posizioni::GIORNO_GIULIANO_MINIMO - 0.01,
                            posizioni::GIORNO_GIULIANO_MASSIMO + 0.01};
    for (double ancora : fuori) {
        EXPECT_THROW(cielo::Tramonto(Corpo::Sole, {45, 0}, ancora, cielo::ORIZZONTE_SOLE),
                     posizioni::FuoriIntervallo)
            << ancora;
        EXPECT_THROW(cielo::Sorgere(Corpo::Venere, {45, 0}, ancora, cielo::ORIZZONTE_PIANETA),
                     posizioni::FuoriIntervallo)
            << ancora;
        EXPECT_THROW(cielo::Giorni({45, 0}, {{{2000, 1, 1}, 2451545.0}, {{2000, 1, 2}, ancora}}),
                     posizioni::FuoriIntervallo)
            << ancora;
    }
    // The span's first and last dates are computed, their nodes kept within it.
    for (double ancora :
         {posizioni::GIORNO_GIULIANO_MINIMO + 0.5, posizioni::GIORNO_GIULIANO_MASSIMO - 0.5}) {
        const cielo::GiornoCielo g = cielo::Giorno({45, 0}, {{1000, 1, 1}, ancora});
        ASSERT_TRUE(g.tramontoSole) << ancora;
        EXPECT_NEAR(Altezza(Corpo::Sole, {45, 0}, *g.tramontoSole), cielo::ORIZZONTE_SOLE, 1e-4);
    }
}

} // namespace
