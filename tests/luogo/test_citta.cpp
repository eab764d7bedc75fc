// The principal city of a time zone: tzdata's zone1970.tab read line by line, both forms of
// coordinates, the city named after the zone, broken lines refused.
#include "luogo/luogo.h"

#include <gtest/gtest.h>

namespace {

struct Citta {
    const char* fuso;
    const char* nome; // nullptr: none
    double latitudine;
    double longitudine;
};

void PrintTo(const Citta& c, std::ostream* os) {
    *os << c.fuso;
}

class CittaDelFusoProva : public testing::TestWithParam<Citta> {};

TEST_P(CittaDelFusoProva, ReadsTheZonesLineOfTheFile) {
    const Citta& atteso = GetParam();
    const auto citta = luogo::CittaDelFuso(atteso.fuso, QStringLiteral(ZONE_PROVA));
    if (atteso.nome == nullptr) {
        EXPECT_FALSE(citta) << citta->nome.toStdString();
        return;
    }
    ASSERT_TRUE(citta);
    EXPECT_EQ(citta->nome.toStdString(), atteso.nome);
    EXPECT_EQ(citta->fuso.toStdString(), atteso.fuso);
    EXPECT_NEAR(citta->luogo.latitudine, atteso.latitudine, 1e-9);
    EXPECT_NEAR(citta->luogo.longitudine, atteso.longitudine, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Righe, CittaDelFusoProva,
    testing::Values(
        // Degrees and minutes; the comment line naming Europe/Rome is skipped.
        Citta{"Europe/Rome", "Rome", 41 + 54 / 60.0, 12 + 29 / 60.0},
        Citta{"Australia/Sydney", "Sydney", -(33 + 52 / 60.0), 151 + 13 / 60.0},
        // Three components, '_' for a blank, west longitude.
        Citta{"America/Argentina/Buenos_Aires", "Buenos Aires", -(34 + 36 / 60.0),
              -(58 + 27 / 60.0)},
        // Degrees, minutes and seconds.
        Citta{"Europe/London", "London", 51 + 30 / 60.0 + 30 / 3600.0,
              -(0 + 7 / 60.0 + 31 / 3600.0)},
        Citta{"Antarctica/Troll", "Troll", -(72 + 0 / 60.0 + 41 / 3600.0),
              2 + 32 / 60.0 + 6 / 3600.0},
        // Not listed, or a line that makes no coordinates.
        Citta{"Europe/Paris", nullptr, 0, 0}, Citta{"Rome", nullptr, 0, 0},
        Citta{"Prova/Tre_Cifre", nullptr, 0, 0}, Citta{"Prova/Lettera", nullptr, 0, 0},
        Citta{"Prova/Senza_Segno", nullptr, 0, 0}, Citta{"Prova/Senza_Longitudine", nullptr, 0, 0}),
    [](const auto& info) {
        std::string nome = info.param.fuso;
        for (char& c : nome) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return nome;
    });

TEST(CittaDelFuso, AMissingFileGivesNone) {
    EXPECT_FALSE(luogo::CittaDelFuso("Europe/Rome", QStringLiteral("/nessuna/cartella/zone.tab")));
}

TEST(CittaDelFuso, SystemTzdataNamesTheCitiesOfRealZones) {
    const auto roma = luogo::CittaDelFuso("Europe/Rome");
    ASSERT_TRUE(roma);
    EXPECT_EQ(roma->nome, QStringLiteral("Rome"));
    EXPECT_NEAR(roma->luogo.latitudine, 41.9, 1e-9);
    // A zone merged away from zone1970.tab keeps its own city in zone.tab.
    const auto oslo = luogo::CittaDelFuso("Europe/Oslo");
    ASSERT_TRUE(oslo);
    EXPECT_EQ(oslo->nome, QStringLiteral("Oslo"));
    EXPECT_NEAR(oslo->luogo.longitudine, 10.75, 1e-9);
    // Zones of no place.
    for (const char* fuso : {"UTC", "Etc/UTC", "Etc/GMT+5", ""}) {
        EXPECT_FALSE(luogo::CittaDelFuso(fuso)) << fuso;
    }
}

} // namespace
