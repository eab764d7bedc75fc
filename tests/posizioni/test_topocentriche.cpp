// The places from an observer against swetest on JPL DE431 (tools/riferimenti_posizioni.py):
// topocentric right ascension and declination, altitude and azimuth, from places between
// the equator and beyond the polar circles, at heights up to 2850 m; and the apparent
// altitude.
#include "posizioni/istante.h"
#include "posizioni/rifrazione.h"

#include "tests/posizioni/misura.h"
#include "tests/posizioni/riferimenti_posizioni.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using misura::Differenza;
using posizioni::Corpo;
using riferimenti::TOPOCENTRICHE;

constexpr double SECONDI_GRADO = 3600;

// Topocentric right ascension (as arc) and declination, arc-seconds (Sun, Moon, Mercury,
// Venus): as from the Earth's centre, with a second more for the diurnal aberration we
// leave out.
constexpr std::array<double, 4> POSIZIONE = {2, 21, 3, 9};
// Altitude and azimuth, degrees. The azimuth is also compared as arc along the altitude's
// circle (times the cosine of the altitude), which stays finite near the zenith; as an
// angle, up to 85 degrees of altitude.
constexpr double ORIZZONTALI = 0.01;
constexpr double ZENIT = 85;

posizioni::Topocentrica Nostra(const riferimenti::Topocentrica& r) {
    const posizioni::Istante istante(r.ut);
    return istante.DalLuogo(istante.Di(r.corpo),
                            {r.luogo.latitudine, r.luogo.longitudine, r.luogo.quota});
}

TEST(PosizioniTopocentriche, RightAscensionAndDeclinationMatchDe431) {
    misura::Peggiori peggiori("topocentric RA/Dec (\")");
    for (const auto& r : TOPOCENTRICHE) {
        SCOPED_TRACE(testing::Message() << misura::Nome(r.corpo) << " at JD " << r.ut << " from "
                                        << r.luogo.latitudine << ", " << r.luogo.longitudine);
        const auto t = Nostra(r);
        const double coseno = std::cos(r.declinazione * std::numbers::pi / 180);
        const double lungo =
            std::abs(Differenza(t.ascensioneRetta, r.ascensioneRetta)) * coseno * SECONDI_GRADO;
        const double meridiano = std::abs(t.declinazione - r.declinazione) * SECONDI_GRADO;
        peggiori.Aggiungi(r.corpo, r.ut, std::max(lungo, meridiano));
        const double tolleranza = POSIZIONE[static_cast<int>(r.corpo)];
        EXPECT_LE(lungo, tolleranza);
        EXPECT_LE(meridiano, tolleranza);
    }
}

TEST(PosizioniTopocentriche, AltitudeAndAzimuthMatchDe431) {
    misura::Peggiori altezza("altitude (deg)");
    misura::Peggiori azimut("azimuth x cos(alt) (deg)");
    misura::Peggiori azimutGrezzo("azimuth below 85 deg alt (deg)");
    for (const auto& r : TOPOCENTRICHE) {
        SCOPED_TRACE(testing::Message() << misura::Nome(r.corpo) << " at JD " << r.ut << " from "
                                        << r.luogo.latitudine << ", " << r.luogo.longitudine);
        const auto t = Nostra(r);
        const double dAltezza = std::abs(t.altezza - r.altezza);
        const double dAzimut = std::abs(Differenza(t.azimut, r.azimut));
        altezza.Aggiungi(r.corpo, r.ut, dAltezza);
        azimut.Aggiungi(r.corpo, r.ut, dAzimut * std::cos(r.altezza * std::numbers::pi / 180));
        if (r.altezza < ZENIT) {
            azimutGrezzo.Aggiungi(r.corpo, r.ut, dAzimut);
            EXPECT_LE(dAzimut, ORIZZONTALI);
        }
        EXPECT_LE(dAltezza, ORIZZONTALI);
        EXPECT_LE(dAzimut * std::cos(r.altezza * std::numbers::pi / 180), ORIZZONTALI);
    }
}

// The apparent altitude is the geometric one raised by the standard refraction (checked
// against the almanacs' formula in test_orizzonte.cpp).
TEST(PosizioniTopocentriche, ApparentAltitudeAddsTheRefraction) {
    for (const auto& r : TOPOCENTRICHE) {
        const auto t = Nostra(r);
        EXPECT_DOUBLE_EQ(t.altezzaApparente, t.altezza + posizioni::RifrazioneStandard(t.altezza))
            << misura::Nome(r.corpo) << " at JD " << r.ut;
    }
}

} // namespace
