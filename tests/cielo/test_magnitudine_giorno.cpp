// The day record's magnitude and phase, interpolated between nodes, against the precise
// positions at the same moment, day by day through inferior conjunctions, where the phase
// angle turns sharply (the transits of 2012, 2016 and 2019 among them: the planet passes
// within minutes of arc of the Sun's centre).
#include "cielo/giorno.h"
#include "posizioni/istante.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Congiunzione {
    const char* nome;
    cielo::Pianeta pianeta;
    posizioni::Corpo corpo;
    double giornoGiuliano; // inferior conjunction, Julian Day (UT), to the day
};

// Inferior conjunctions (to the day, from the almanac): Venus 6 Jun 2012 (transit), 3 Jun
// 2020, 13 Aug 2023; Mercury 9 May 2016 (transit), 11 Nov 2019 (transit), 22 Dec 2023.
const Congiunzione CONGIUNZIONI[] = {
    {"Venere 2012", cielo::Pianeta::Venere, posizioni::Corpo::Venere, 2456084.5},
    {"Venere 2020", cielo::Pianeta::Venere, posizioni::Corpo::Venere, 2459003.5},
    {"Venere 2023", cielo::Pianeta::Venere, posizioni::Corpo::Venere, 2460169.5},
    {"Mercurio 2016", cielo::Pianeta::Mercurio, posizioni::Corpo::Mercurio, 2457517.5},
    {"Mercurio 2019", cielo::Pianeta::Mercurio, posizioni::Corpo::Mercurio, 2458798.5},
    {"Mercurio 2023", cielo::Pianeta::Mercurio, posizioni::Corpo::Mercurio, 2460300.5},
};

// Sydney and Rome: local noons at about 2h and 11h UT, so that the noons fall at every
// phase of the two-day node spacing over the days tested.
struct Citta {
    cielo::Luogo luogo;
    double mezzogiornoUt; // fraction of the day
};
const Citta CITTA[] = {{{-33.87, 151.21}, 2.0 / 24}, {{41.9, 12.5}, 11.2 / 24}};

TEST(MagnitudineDelGiorno, EqualsThePrecisePositionsWithin0005ThroughInferiorConjunction) {
    for (const Congiunzione& c : CONGIUNZIONI) {
        for (const Citta& citta : CITTA) {
            for (int giorno = -12; giorno <= 12; ++giorno) {
                const double mezzogiorno = c.giornoGiuliano + giorno + citta.mezzogiornoUt;
                SCOPED_TRACE(testing::Message() << c.nome << " day " << giorno << " lat "
                                                << citta.luogo.latitudine);
                const cielo::GiornoCielo g = cielo::Giorno(citta.luogo, {{2000, 1, 1}, mezzogiorno});
                const auto esatta = posizioni::Istante(mezzogiorno).Di(c.corpo);
                const auto& nostro = g.pianeti[static_cast<int>(c.pianeta)];
                EXPECT_NEAR(nostro.magnitudine, *esatta.magnitudine, 0.005);
                EXPECT_NEAR(nostro.fase, *esatta.fase, 1e-5);
            }
        }
    }
}

} // namespace
