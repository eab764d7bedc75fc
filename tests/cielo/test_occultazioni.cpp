// Occultations of Mercury and Venus by the Moon from places against an independent
// reference: the topocentric places of JPL's DE431 (Debian's swetest) with the contacts
// solved under the same definitions by tools/riferimenti_occultazioni.py. Over each span
// searched every reference occultation is found and none is invented; the contacts within
// a minute, the Moon's and the Sun's altitudes, the sky and a graze without II and III.
// The position angles at the contacts and the limb, bright or dark, against python3-ephem
// (tools/riferimenti_angoli_occultazioni.py).
#include "cielo/occultazioni.h"

#include "posizioni/intervallo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using cielo::Luce;
using cielo::Occultazione;
using posizioni::Corpo;

struct Spazio {
    const char* luogo;
    posizioni::Osservatore osservatore;
    double da, a; // Julian Days, UT
    int quante;   // occultations the reference finds there
};

struct Riferimento {
    const char* luogo;
    Corpo pianeta;
    double istanti[cielo::CONTATTI]; // I, II, deepest, III, IV (Julian Days, UT; 0 absent)
    double luna[cielo::CONTATTI];    // the Moon's geometric altitude, degrees
    double sole[cielo::CONTATTI];    // the Sun's
    Luce cielo;
};

#include "occultazioni_riferimento.inc"

const Spazio SPAZI[] = {SPAZI_OCCULTAZIONI};
const Riferimento RIFERIMENTI[] = {OCCULTAZIONI_RIFERIMENTO};

constexpr Corpo PIANETI[] = {Corpo::Mercurio, Corpo::Venere};
constexpr double MINUTO = 1.0 / 1440;
// The altitude changes by at most 15 degrees an hour: a contact a few seconds away moves it
// by hundredths of a degree.
constexpr double GRADI_AL_GIORNO = 360;

// The occultations found over each span, computed once.
const std::vector<Occultazione>& Trovate(const Spazio& s) {
    static std::map<std::string, std::vector<Occultazione>> trovate;
    auto it = trovate.find(s.luogo);
    if (it == trovate.end()) {
        it = trovate.emplace(s.luogo, cielo::Occultazioni(s.da, s.a, PIANETI, s.osservatore)).first;
    }
    return it->second;
}

const Spazio& SpazioDi(const Riferimento& r) {
    for (const Spazio& s : SPAZI) {
        if (std::string(s.luogo) == r.luogo) {
            return s;
        }
    }
    throw std::logic_error(r.luogo);
}

// The occultation of the same planet whose deepest moment is within a minute of the
// reference's, or none.
const Occultazione* Corrispondente(const Riferimento& r) {
    for (const Occultazione& o : Trovate(SpazioDi(r))) {
        if (o.pianeta == r.pianeta &&
            std::fabs(*o.istanti[cielo::MASSIMO] - r.istanti[cielo::MASSIMO]) < MINUTO) {
            return &o;
        }
    }
    return nullptr;
}

std::string Nome(const Riferimento& r) {
    return std::string(r.luogo) + (r.pianeta == Corpo::Venere ? " Venere " : " Mercurio ") +
           std::to_string(r.istanti[cielo::MASSIMO]);
}

TEST(Occultazioni, OgniSpazioHaQuelleDelRiferimentoENessunAltra) {
    for (const Spazio& s : SPAZI) {
        const auto& trovate = Trovate(s);
        EXPECT_EQ(static_cast<int>(trovate.size()), s.quante) << s.luogo;
        for (std::size_t i = 1; i < trovate.size(); ++i) {
            EXPECT_LT(*trovate[i - 1].istanti[cielo::MASSIMO], *trovate[i].istanti[cielo::MASSIMO])
                << s.luogo;
        }
    }
}

TEST(Occultazioni, ContattiEntroUnMinuto) {
    for (const Riferimento& r : RIFERIMENTI) {
        const Occultazione* o = Corrispondente(r);
        ASSERT_NE(o, nullptr) << Nome(r);
        for (int c = 0; c < cielo::CONTATTI; ++c) {
            ASSERT_EQ(o->istanti[c].has_value(), r.istanti[c] != 0) << Nome(r) << " contatto " << c;
            if (r.istanti[c] != 0) {
                EXPECT_NEAR(*o->istanti[c], r.istanti[c], MINUTO) << Nome(r) << " contatto " << c;
            }
        }
    }
}

TEST(Occultazioni, AltezzeDiLunaESoleECielo) {
    for (const Riferimento& r : RIFERIMENTI) {
        const Occultazione* o = Corrispondente(r);
        ASSERT_NE(o, nullptr) << Nome(r);
        for (int c = 0; c < cielo::CONTATTI; ++c) {
            if (!o->istanti[c] || r.istanti[c] == 0) {
                continue;
            }
            const double margine = 0.02 + GRADI_AL_GIORNO * std::fabs(*o->istanti[c] - r.istanti[c]);
            EXPECT_NEAR(*o->altezzaLuna[c], r.luna[c], margine) << Nome(r) << " contatto " << c;
            EXPECT_NEAR(*o->altezzaSole[c], r.sole[c], margine) << Nome(r) << " contatto " << c;
        }
        EXPECT_EQ(o->luce, r.cielo) << Nome(r);
        EXPECT_EQ(o->lunaSopraOrizzonte, r.luna[cielo::MASSIMO] > cielo::ALTEZZA_LUNA_SORTA)
            << Nome(r);
    }
}

// The table holds a daylight occultation of Venus and a graze, whose disc is never wholly
// hidden: no II and III.
TEST(Occultazioni, VenereDiGiornoERadente) {
    bool giorno = false;
    bool radente = false;
    for (const Riferimento& r : RIFERIMENTI) {
        const Occultazione* o = Corrispondente(r);
        ASSERT_NE(o, nullptr) << Nome(r);
        giorno = giorno || (r.pianeta == Corpo::Venere && o->luce == Luce::Giorno &&
                            o->lunaSopraOrizzonte && *o->altezzaSole[cielo::MASSIMO] > 10);
        if (r.istanti[cielo::SECONDO] == 0) {
            radente = true;
            EXPECT_FALSE(o->istanti[cielo::SECONDO]) << Nome(r);
            EXPECT_FALSE(o->istanti[cielo::TERZO]) << Nome(r);
            EXPECT_TRUE(o->istanti[cielo::PRIMO] && o->istanti[cielo::QUARTO]) << Nome(r);
        }
    }
    EXPECT_TRUE(giorno);
    EXPECT_TRUE(radente);
}

TEST(Occultazioni, FuoriDagliAnniDeiCalcoliPrecisi) {
    const posizioni::Osservatore roma{41.9, 12.5, 20};
    EXPECT_THROW(cielo::Occultazioni(posizioni::GIORNO_GIULIANO_MINIMO - 1,
                                     posizioni::GIORNO_GIULIANO_MINIMO + 30, PIANETI, roma),
                 posizioni::FuoriIntervallo);
    EXPECT_THROW(cielo::Occultazioni(posizioni::GIORNO_GIULIANO_MASSIMO - 30,
                                     posizioni::GIORNO_GIULIANO_MASSIMO + 1, PIANETI, roma),
                 posizioni::FuoriIntervallo);
    EXPECT_TRUE(cielo::Occultazioni(2460300.5, 2460300.5, PIANETI, roma).empty());
}

// ---- Where on the Moon's limb: position angles against python3-ephem ----

struct Angoli {
    const char* luogo;
    posizioni::Osservatore osservatore;
    Corpo pianeta;
    double istanti[4]; // I, II, III, IV (Julian Days, UT; 0 absent)
    double angolo[4];  // the planet's position angle from the Moon's centre, degrees
    double sole[4];    // the Sun's: the bright limb's middle
};

#include "angoli_occultazioni.inc"

const Angoli ANGOLI[] = {ANGOLI_OCCULTAZIONI};

// Degrees between two position angles, 0 to 180.
double Scarto(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// At each contact of the Venus occultation of 9 November 2023 from three cities and of two
// more from Rome: the planet's position angle within a degree and a half of PyEphem's (its
// Moon lies some 15 arc-seconds from DE431's, moving the contacts by up to 30 seconds and
// the chord across the limb by up to a degree), the bright limb's middle within 0.2
// degrees, and the limb bright or dark as the reference says: Venus went in at the
// crescent's bright limb and came out at the dark one.
TEST(OccultazioniLembo, PositionAnglesAndLimbAsPyEphem) {
    constexpr cielo::Contatto CONTATTI[] = {cielo::PRIMO, cielo::SECONDO, cielo::TERZO,
                                            cielo::QUARTO};
    for (const Angoli& r : ANGOLI) {
        SCOPED_TRACE(testing::Message() << r.luogo << " " << r.istanti[0]);
        const std::vector<Occultazione> trovate = cielo::Occultazioni(
            r.istanti[0] - 0.5, r.istanti[3] + 0.5, PIANETI, r.osservatore);
        ASSERT_EQ(trovate.size(), 1u);
        const Occultazione& o = trovate[0];
        EXPECT_EQ(o.pianeta, r.pianeta);
        for (int k = 0; k < 4; ++k) {
            const cielo::Contatto c = CONTATTI[k];
            ASSERT_TRUE(o.istanti[c] && o.angoloPosizione[c] && o.angoloSole[c]) << k;
            EXPECT_NEAR(*o.istanti[c], r.istanti[k], 0.75 * MINUTO) << k;
            EXPECT_LT(Scarto(*o.angoloPosizione[c], r.angolo[k]), 1.5)
                << k << ": " << *o.angoloPosizione[c];
            EXPECT_LT(Scarto(*o.angoloSole[c], r.sole[k]), 0.2) << k << ": " << *o.angoloSole[c];
            EXPECT_EQ(cielo::LemboLuminoso(o, c), Scarto(r.angolo[k], r.sole[k]) < 90) << k;
        }
    }
    // The 2023 occultation from Rome: in at the bright limb, out at the dark one.
    const std::vector<Occultazione> roma =
        cielo::Occultazioni(ANGOLI[0].istanti[0] - 0.5, ANGOLI[0].istanti[3] + 0.5, PIANETI,
                            ANGOLI[0].osservatore);
    ASSERT_EQ(roma.size(), 1u);
    EXPECT_TRUE(cielo::LemboLuminoso(roma[0], cielo::PRIMO));
    EXPECT_FALSE(cielo::LemboLuminoso(roma[0], cielo::QUARTO));
}

} // namespace
