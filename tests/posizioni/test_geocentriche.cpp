// The places from the Earth's centre against swetest on JPL DE431
// (tools/riferimenti_posizioni.py), at the same TT: apparent and astrometric equatorial
// places, ecliptic places, distance, phase, diameter, bright limb and magnitude.
#include "posizioni/istante.h"

#include "tests/posizioni/misura.h"
#include "tests/posizioni/riferimenti_posizioni.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using misura::Differenza;
using misura::Epoca;
using posizioni::Corpo;
using riferimenti::GEOCENTRICHE;

constexpr double SECONDI_GRADO = 3600;

// Worst differences allowed in right ascension (as arc, times the cosine of the
// declination) and declination, arc-seconds, per body (Sun, Moon, Mercury, Venus), over the
// whole span: what ERFA's theories of the Earth, the planets and the Moon allow.
constexpr std::array<double, 4> POSIZIONE = {1, 20, 2, 8};

double Tolleranza(Corpo corpo) {
    return POSIZIONE[static_cast<int>(corpo)];
}

// Diameter, arc-seconds: 0.05; the Moon's 0.07, as eraMoon98's distance strays up to 13 km
// from DE431's.
double TolleranzaDiametro(Corpo corpo) {
    return corpo == Corpo::Luna ? 0.07 : 0.05;
}

// The way from the astrometric place to the apparent one (deflection, aberration,
// precession-nutation), arc-seconds, within 1900-2100, per body: the theories' errors in
// the bodies' places cancel in it, so it holds the corrections themselves to a hundredth of
// an arc-second; a few hundredths for the near bodies (the Moon, Venus by the Earth), where
// the two ways of taking light time differ in their second-order terms.
constexpr std::array<double, 4> CORREZIONI = {0.005, 0.04, 0.01, 0.04};

// The two components of the difference between two places (degrees), arc-seconds: along the
// parallel (the longitude difference times the cosine of the latitude) and along the meridian.
std::array<double, 2> Scarti(double lon, double lat, double lonRif, double latRif) {
    const double coseno = std::cos(latRif * std::numbers::pi / 180);
    return {std::abs(Differenza(lon, lonRif)) * coseno * SECONDI_GRADO,
            std::abs(lat - latRif) * SECONDI_GRADO};
}

posizioni::Posizione Nostra(const riferimenti::Geocentrica& r) {
    return posizioni::Istante(r.ut).Di(r.corpo);
}

TEST(PosizioniGeocentriche, ApparentAndAstrometricPlacesMatchDe431) {
    misura::Peggiori apparente("apparent RA/Dec (\")");
    misura::Peggiori astrometrica("astrometric RA/Dec (\")");
    misura::Peggiori eclittica("ecliptic lon/lat (\")");
    for (const auto& r : GEOCENTRICHE) {
        SCOPED_TRACE(testing::Message() << misura::Nome(r.corpo) << " at JD " << r.ut);
        const auto p = Nostra(r);
        const double t = Tolleranza(r.corpo);
        const auto coppie = std::array<std::array<double, 4>, 3>{
            {{p.ascensioneRetta, p.declinazione, r.ascensioneRetta, r.declinazione},
             {p.ascensioneRettaJ2000, p.declinazioneJ2000, r.ascensioneRettaJ2000,
              r.declinazioneJ2000},
             {p.longitudine, p.latitudine, r.longitudine, r.latitudine}}};
        misura::Peggiori* peggiori[] = {&apparente, &astrometrica, &eclittica};
        for (int k = 0; k < 3; ++k) {
            const auto [lungo, meridiano] =
                Scarti(coppie[k][0], coppie[k][1], coppie[k][2], coppie[k][3]);
            peggiori[k]->Aggiungi(r.corpo, r.ut, std::max(lungo, meridiano));
            EXPECT_LE(lungo, t) << "place " << k;
            EXPECT_LE(meridiano, t) << "place " << k;
        }
    }
}

TEST(PosizioniGeocentriche, CorrectionsFromAstrometricToApparentMatchDe431) {
    misura::Peggiori correzioni("apparent - astrometric (\")");
    for (const auto& r : GEOCENTRICHE) {
        if (Epoca(r.ut) != 0) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << misura::Nome(r.corpo) << " at JD " << r.ut);
        const auto p = Nostra(r);
        const double coseno = std::cos(r.declinazione * std::numbers::pi / 180);
        const double lungo = std::abs(Differenza(p.ascensioneRetta - p.ascensioneRettaJ2000,
                                                 r.ascensioneRetta - r.ascensioneRettaJ2000)) *
                             coseno * SECONDI_GRADO;
        const double meridiano = std::abs((p.declinazione - p.declinazioneJ2000) -
                                          (r.declinazione - r.declinazioneJ2000)) *
                                 SECONDI_GRADO;
        correzioni.Aggiungi(r.corpo, r.ut, std::max(lungo, meridiano));
        EXPECT_LE(lungo, CORREZIONI[static_cast<int>(r.corpo)]);
        EXPECT_LE(meridiano, CORREZIONI[static_cast<int>(r.corpo)]);
    }
}

TEST(PosizioniGeocentriche, DistanceDiameterAndPhaseMatchDe431) {
    misura::Peggiori distanza("distance (relative)");
    misura::Peggiori diametro("diameter (\")");
    misura::Peggiori fase("illuminated fraction");
    for (const auto& r : GEOCENTRICHE) {
        SCOPED_TRACE(testing::Message() << misura::Nome(r.corpo) << " at JD " << r.ut);
        const auto p = Nostra(r);
        const double relativa = std::abs(p.distanza / r.distanza - 1);
        distanza.Aggiungi(r.corpo, r.ut, relativa);
        diametro.Aggiungi(r.corpo, r.ut, std::abs(p.diametro - r.diametro));
        EXPECT_LE(std::abs(p.diametro - r.diametro), TolleranzaDiametro(r.corpo));
        if (r.corpo == Corpo::Sole) {
            EXPECT_FALSE(p.fase || p.angoloDiFase || p.angoloLembo || p.elongazione);
            continue;
        }
        ASSERT_TRUE(p.fase && p.angoloDiFase);
        fase.Aggiungi(r.corpo, r.ut, std::abs(*p.fase - r.fase));
        EXPECT_LE(std::abs(*p.fase - r.fase), 0.0005);
    }
}

// The elongation is east (positive) when the body's ecliptic longitude exceeds the Sun's:
// the reference's rows of one moment give both longitudes.
TEST(PosizioniGeocentriche, ElongationIsPositiveEastOfTheSun) {
    const riferimenti::Geocentrica* sole = nullptr;
    int confrontati = 0;
    for (const auto& r : GEOCENTRICHE) {
        if (r.corpo == Corpo::Sole) {
            sole = &r;
            continue;
        }
        ASSERT_TRUE(sole && sole->ut == r.ut);
        const double differenza = Differenza(r.longitudine, sole->longitudine);
        if (std::abs(differenza) < 0.01 || std::abs(differenza) > 179.99) {
            continue; // conjunction or opposition in longitude: the sign is not decided
        }
        const auto p = Nostra(r);
        ASSERT_TRUE(p.elongazione);
        EXPECT_EQ(*p.elongazione > 0, differenza > 0) << misura::Nome(r.corpo) << " " << r.ut;
        ++confrontati;
    }
    EXPECT_GT(confrontati, 400);
}

// The bright limb's position angle, from the direction of the Sun on the sky: ill-defined
// when the body stands within a degree of the Sun or of the point opposite it.
TEST(PosizioniGeocentriche, BrightLimbMatchesDe431) {
    misura::Peggiori lembo("bright limb (deg)");
    for (const auto& r : GEOCENTRICHE) {
        if (r.corpo == Corpo::Sole || r.angoloDiFase < 1 || r.angoloDiFase > 179) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << misura::Nome(r.corpo) << " at JD " << r.ut);
        const auto p = Nostra(r);
        ASSERT_TRUE(p.angoloLembo);
        const double d = std::abs(Differenza(*p.angoloLembo, r.angoloLembo));
        lembo.Aggiungi(r.corpo, r.ut, d);
        EXPECT_LE(d, 0.1);
    }
}

TEST(PosizioniGeocentriche, MagnitudeMatchesMallamaHiltonOnDe431Geometry) {
    misura::Peggiori magnitudine("magnitude");
    for (const auto& r : GEOCENTRICHE) {
        SCOPED_TRACE(testing::Message() << misura::Nome(r.corpo) << " at JD " << r.ut);
        const auto p = Nostra(r);
        if (!posizioni::EPianeta(r.corpo)) {
            EXPECT_FALSE(p.magnitudine);
            continue;
        }
        ASSERT_TRUE(p.magnitudine);
        const double d = std::abs(*p.magnitudine - r.magnitudine);
        magnitudine.Aggiungi(r.corpo, r.ut, d);
        EXPECT_LE(d, 0.01);
    }
}

} // namespace
