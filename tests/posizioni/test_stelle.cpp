// The bright stars: the catalogue's table and each star's place in an observer's sky against
// PyEphem (tools/riferimenti_stelle.py) at four moments and places, 1650 to 2027.
#include "posizioni/intervallo.h"
#include "posizioni/rifrazione.h"
#include "posizioni/stelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace {

struct Riferimento {
    int hr;
    double ut, latitudine, longitudine, altezza, azimut;
};

constexpr Riferimento RIFERIMENTI[] = {
#include "riferimenti_stelle.inc"
};

// Both apply proper motion, precession-nutation and aberration; they agree within 2
// arc-seconds, the reference's rounding included.
constexpr double TOLLERANZA = 0.002; // degrees, 7 arc-seconds

TEST(Stelle, DoveLeVedePyEphem) {
    std::map<std::pair<double, double>, std::vector<posizioni::StellaVista>> viste;
    for (const Riferimento& r : RIFERIMENTI) {
        auto [it, nuovo] = viste.try_emplace({r.ut, r.latitudine});
        if (nuovo) {
            it->second = posizioni::StelleDalLuogo(r.ut, {r.latitudine, r.longitudine, 0});
        }
        const auto vista = std::find_if(it->second.begin(), it->second.end(),
                                        [&](const auto& v) { return v.stella->hr == r.hr; });
        ASSERT_NE(vista, it->second.end()) << "HR " << r.hr;
        EXPECT_NEAR(vista->altezza, r.altezza, TOLLERANZA) << "HR " << r.hr << " at " << r.ut;
        // Azimuth differences shrink towards the zenith as cos(altitude).
        EXPECT_NEAR(std::remainder(vista->azimut - r.azimut, 360.0) *
                        std::cos(r.altezza * 3.14159265358979 / 180),
                    0, TOLLERANZA)
            << "HR " << r.hr << " at " << r.ut;
        EXPECT_DOUBLE_EQ(vista->altezzaApparente,
                         vista->altezza + posizioni::RifrazioneStandard(vista->altezza));
    }
}

// Every star to V 2.5 and none fainter; the names a reader looks for.
TEST(Stelle, Catalogo) {
    const auto stelle = posizioni::StelleLuminose();
    EXPECT_GE(stelle.size(), 90u);
    std::map<std::string_view, double> magnitudini;
    for (const auto& s : stelle) {
        EXPECT_LE(s.magnitudine, 2.5) << s.nome;
        magnitudini[s.nome] = s.magnitudine;
    }
    const std::pair<std::string_view, double> note[] = {
        {"Sirio", -1.46}, {"Canopo", -0.72}, {"Arturo", -0.04}, {"Vega", 0.03},
        {"Capella", 0.08}, {"Rigel", 0.12}, {"Procione", 0.38}, {"Betelgeuse", 0.50},
        {"Altair", 0.77}, {"Aldebaran", 0.85}, {"Antares", 0.96}, {"Spica", 0.98},
        {"Polluce", 1.14}, {"Fomalhaut", 1.16}, {"Deneb", 1.25}, {"Regolo", 1.35},
        {"Castore", 1.98}, {"Stella Polare", 2.02},
    };
    for (const auto& [nome, v] : note) {
        ASSERT_TRUE(magnitudini.contains(nome)) << nome;
        EXPECT_DOUBLE_EQ(magnitudini[nome], v) << nome;
    }
}

TEST(Stelle, FuoriIntervallo) {
    EXPECT_THROW(posizioni::StelleDalLuogo(posizioni::GIORNO_GIULIANO_MASSIMO + 1, {45, 9, 0}),
                 posizioni::FuoriIntervallo);
}

} // namespace
