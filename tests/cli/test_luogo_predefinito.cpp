// Where effemeridi observes from without --luogo, in a configuration folder of its own and
// the system zone Europe/Rome: the principal city of the zone, named on
// standard error; the place the apparitions window remembers, once there is one; --luogo
// over both. The end-to-end tests run the rest of the chain under other zones.
#include "cli/campi.h"
#include "luogo/luogo.h"
#include "tests/cli/esecuzione.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

V Con(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Luogo(double latitudine, double longitudine) {
    return cli::NumeroEsatto(latitudine) + "," + cli::NumeroEsatto(longitudine);
}

// The tests run in this order: nothing remembered, then a remembered place.
TEST(LuogoPredefinito, ThePrincipalCityOfTheSystemZoneNamedOnStandardError) {
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), "Europe/Rome");
    const auto e = prove::Esegui(CSV);
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    EXPECT_EQ(e.errore, "effemeridi: luogo non indicato: Rome (41.9000, 12.4833), città "
                        "principale del fuso Europe/Rome (un altro con --luogo LAT,LON)\n");
    // zone1970.tab: +4154+01229.
    const auto roma = prove::Esegui(Con(CSV, {"--luogo", Luogo(41 + 54 / 60.0, 12 + 29 / 60.0)}));
    EXPECT_EQ(roma.errore, "");
    EXPECT_EQ(e.uscita, roma.uscita);
    EXPECT_NE(e.uscita, prove::Esegui(Con(CSV, {"--luogo", "41.9,12.5"})).uscita);
}

TEST(LuogoPredefinito, TheRememberedPlaceComesFirstAndLuogoBeforeIt) {
    const luogo::LuogoNominato quito{"Quito", {-0.18, -78.47}, "America/Guayaquil"};
    ASSERT_TRUE(luogo::RicordaLuogo(quito));
    const auto e = prove::Esegui(CSV);
    ASSERT_EQ(e.esito, cli::ESITO_OK) << e.errore;
    EXPECT_EQ(e.errore, "");
    // The place only: the times stay in the system's zone, Rome's summer time.
    EXPECT_EQ(e.uscita, prove::Esegui(Con(CSV, {"--luogo", "-0.18,-78.47"})).uscita);
    EXPECT_NE(e.uscita.find("+02:00"), std::string::npos) << e.uscita;
    const auto dato = prove::Esegui(Con(CSV, {"--luogo", "41.9,12.5"}));
    EXPECT_EQ(dato.errore, "");
    EXPECT_NE(dato.uscita, e.uscita);
}

} // namespace
