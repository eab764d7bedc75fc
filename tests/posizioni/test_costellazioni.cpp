// The IAU constellation of a direction against PyEphem's (tools/riferimenti_posizioni.py):
// thousands of random directions and directions a few arc-seconds inside the corners of
// every zone of the B1875.0 boundaries; famous stars; a body's constellation.
#include "posizioni/costellazione.h"
#include "posizioni/istante.h"

#include "tests/posizioni/riferimenti_posizioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

using posizioni::CostellazioneDi;

TEST(Costellazioni, MatchPyEphemOverTheSkyAndNearTheBoundaries) {
    int diverse = 0;
    for (const auto& d : riferimenti::DIREZIONI) {
        const auto c = CostellazioneDi(d.ascensioneRetta, d.declinazione);
        EXPECT_EQ(c.sigla, d.sigla) << d.ascensioneRetta << ", " << d.declinazione;
        diverse += c.sigla != d.sigla;
    }
    EXPECT_EQ(diverse, 0);
    EXPECT_GT(std::size(riferimenti::DIREZIONI), 3500U);
}

struct Stella {
    const char* nome;
    double ascensioneRetta, declinazione; // ICRS, degrees
    std::string_view sigla, costellazione;
};

// Bright stars, and stars near a boundary or in the two parts of Serpens.
constexpr Stella STELLE[] = {
    {"Sirius", 101.2872, -16.7161, "CMa", "Canis Major"},
    {"Canopus", 95.9880, -52.6957, "Car", "Carina"},
    {"Arcturus", 213.9153, 19.1824, "Boo", "Bootes"},
    {"Vega", 279.2347, 38.7837, "Lyr", "Lyra"},
    {"Betelgeuse", 88.7929, 7.4071, "Ori", "Orion"},
    {"Antares", 247.3519, -26.4320, "Sco", "Scorpius"},
    {"Polaris", 37.9546, 89.2641, "UMi", "Ursa Minor"},
    {"Fomalhaut", 344.4127, -29.6222, "PsA", "Piscis Austrinus"},
    {"Acrux", 186.6496, -63.0991, "Cru", "Crux"},
    {"sigma Octantis", 317.195, -88.956, "Oct", "Octans"},
    {"Alpheratz", 2.0969, 29.0904, "And", "Andromeda"},
    {"Unukalhai", 236.0670, 6.4256, "Ser", "Serpens"},
    {"Alya", 284.0549, 4.2036, "Ser", "Serpens"},
};

TEST(Costellazioni, FamousStars) {
    for (const Stella& s : STELLE) {
        const auto c = CostellazioneDi(s.ascensioneRetta, s.declinazione);
        EXPECT_EQ(c.sigla, s.sigla) << s.nome;
        EXPECT_EQ(c.nome, s.costellazione) << s.nome;
    }
}

TEST(Costellazioni, DirectionNotFiniteHasNone) {
    const auto c = CostellazioneDi(NAN, 10);
    EXPECT_TRUE(c.sigla.empty() && c.nome.empty());
}

// A body's place carries the constellation of its astrometric J2000 place: the Sun at
// J2000.0 stands in Sagittarius, at the March equinox of 2024 in Pisces; Venus on the day
// of its 2004 transit in Taurus.
TEST(Costellazioni, OfABodysPlace) {
    EXPECT_EQ(posizioni::Istante(2451545.0).Di(posizioni::Corpo::Sole).costellazione.sigla, "Sgr");
    EXPECT_EQ(posizioni::Istante(2460389.625).Di(posizioni::Corpo::Sole).costellazione.nome,
              "Pisces");
    EXPECT_EQ(posizioni::Istante(2453164.875).Di(posizioni::Corpo::Venere).costellazione.sigla,
              "Tau");
}

} // namespace
