// Where and on which clock effemeridi observes without --luogo or --fuso, in a
// configuration folder of its own and the system zone Europe/Rome: the principal city of
// the zone on the system's clock; the place the apparitions window remembers, once there
// is one, on its remembered clock; --luogo over both. Whatever was not given is named on
// standard error, with where it comes from. The end-to-end tests run the rest of the chain
// under other zones.
#include "esporta/campi.h"
#include "luogo/gazzettiere.h"
#include "luogo/luogo.h"
#include "tests/cli/esecuzione.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using prove::Con;
using V = std::vector<std::string>;

class ConfigurazioneVuota : public testing::Environment {
  public:
    void SetUp() override {
        ASSERT_TRUE(cartella_.isValid());
        qputenv("XDG_CONFIG_HOME", cartella_.path().toUtf8());
        qputenv("TZ", "Europe/Rome");
    }

  private:
    QTemporaryDir cartella_;
};

const auto* const ambiente = testing::AddGlobalTestEnvironment(new ConfigurazioneVuota);

const V CSV{"--osserva", "--formato", "csv", "--righe", "2", "21", "6", "2024", "12", "0"};

std::string Luogo(double latitudine, double longitudine) {
    return esporta::NumeroEsatto(latitudine) + "," + esporta::NumeroEsatto(longitudine);
}

const std::string ALTRI = " (altri con --luogo LAT,LON e --fuso ZONA)\n";

// The tests run in this order: nothing remembered, then a remembered place.
TEST(LuogoPredefinito, ThePrincipalCityOfTheSystemZoneNamedOnStandardError) {
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), "Europe/Rome");
    const auto e = prove::Esegui(CSV);
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    // The window's first place: Rome as the gazetteer names and places it (zone1970.tab's
    // +4154+01229 is the zone's city; the gazetteer's centre is 41.8919, 12.5113).
    EXPECT_EQ(e.errore, "effemeridi: luogo Roma (41.8919, 12.5113), città principale del fuso; "
                        "fuso Europe/Rome, del sistema" +
                            ALTRI);
    const auto citta = luogo::CittaIniziale("Europe/Rome");
    ASSERT_TRUE(citta);
    EXPECT_EQ(citta->nome, QString("Roma"));
    const auto roma = prove::Esegui(
        Con(CSV, {"--luogo", Luogo(citta->luogo.latitudine, citta->luogo.longitudine), "--fuso",
                  "Europe/Rome"}));
    EXPECT_EQ(roma.errore, "");
    EXPECT_EQ(e.uscita, roma.uscita);
    EXPECT_NE(e.uscita, prove::Esegui(Con(CSV, {"--luogo", "41.9,12.5"})).uscita);
}

// Sydney chosen in the apparitions window: effemeridi observes from Sydney on Sydney's
// clock, as the window does, and says so; a zone given goes with the remembered place, a
// place given with the system's zone; both given, nothing is said.
TEST(LuogoPredefinito, TheRememberedPlaceWithItsRememberedZoneBothNamed) {
    const luogo::LuogoNominato sydney{"Sydney", {-33.87, 151.21}, "Australia/Sydney"};
    ASSERT_TRUE(luogo::RicordaLuogo(sydney));
    const V dato{"--luogo", "-33.87,151.21", "--fuso", "Australia/Sydney"};
    const V apparizioni{"--apparizioni", "--formato", "csv", "--giorni", "60", "1", "6",
                        "2024",          "12",        "0"};
    for (const V& modo : {CSV, apparizioni}) {
        const auto e = prove::Esegui(modo);
        ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
        EXPECT_EQ(e.errore, "effemeridi: luogo Sydney (-33.8700, 151.2100), ricordato dalla "
                            "finestra delle apparizioni; fuso Australia/Sydney, ricordato con il "
                            "luogo" +
                                ALTRI);
        const auto esplicito = prove::Esegui(Con(modo, dato));
        EXPECT_EQ(esplicito.errore, "");
        EXPECT_EQ(e.uscita, esplicito.uscita);
    }
    EXPECT_NE(prove::Esegui(CSV).uscita.find("+10:00"), std::string::npos);

    const auto fuso = prove::Esegui(Con(CSV, {"--fuso", "Europe/Rome"}));
    EXPECT_EQ(fuso.errore, "effemeridi: luogo Sydney (-33.8700, 151.2100), ricordato dalla "
                           "finestra delle apparizioni; fuso Europe/Rome" +
                               ALTRI);
    EXPECT_EQ(
        fuso.uscita,
        prove::Esegui(Con(CSV, {"--luogo", "-33.87,151.21", "--fuso", "Europe/Rome"})).uscita);

    const auto luogo = prove::Esegui(Con(CSV, {"--luogo", "41.9,12.5"}));
    EXPECT_EQ(luogo.errore,
              "effemeridi: luogo 41.9000, 12.5000; fuso Europe/Rome, del sistema" + ALTRI);
    EXPECT_NE(luogo.uscita.find("+02:00"), std::string::npos) << luogo.uscita;
}

// A remembered zone that tzdata does not know leaves the system's, and says so.
TEST(LuogoPredefinito, ARememberedZoneUnknownGivesTheSystemsNamed) {
    ASSERT_TRUE(luogo::RicordaLuogo({"Quito", {-0.18, -78.47}, "America/Nessuna"}));
    const auto e = prove::Esegui(CSV);
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    EXPECT_EQ(e.errore, "effemeridi: luogo Quito (-0.1800, -78.4700), ricordato dalla finestra "
                        "delle apparizioni; fuso Europe/Rome, del sistema" +
                            ALTRI);
    EXPECT_EQ(e.uscita,
              prove::Esegui(Con(CSV, {"--luogo", "-0.18,-78.47", "--fuso", "Europe/Rome"})).uscita);
}

} // namespace
