// The table's rows: stepped as the window's step buttons step the boxes, across the ends
// of months, years and leap days, each row holding both planets at its own moment.
#include "cli/tabella.h"

#include "astro/errore.h"
#include "astro/pannello.h"

#include <gtest/gtest.h>

namespace {

using astro::DataOra;
using cli::Passo;

struct CasoTabella {
    const char* nome;
    DataOra inizio;
    Passo passo;
    std::vector<DataOra> righe; // expected, from the first row on
};

class TabellaPassi : public testing::TestWithParam<CasoTabella> {};

TEST_P(TabellaPassi, RowsFollowTheStepButtons) {
    const auto& caso = GetParam();
    const auto tabella = cli::Tabella(caso.inizio, caso.passo, static_cast<int>(caso.righe.size()));
    ASSERT_EQ(tabella.size(), caso.righe.size());
    for (std::size_t n = 0; n < tabella.size(); ++n) {
        EXPECT_EQ(tabella[n].data, caso.righe[n]) << "riga " << n;
        EXPECT_DOUBLE_EQ(tabella[n].giornoGiuliano, astro::IstanteImmesso(caso.righe[n]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TabellaPassi,
    testing::Values(CasoTabella{"FineAnnoGiorni",
                                {"30", "12", "2020", "12", "0"},
                                Passo::Giorno,
                                {{"30", "12", "2020", "12", "0"},
                                 {"31", "12", "2020", "12", "0"},
                                 {"1", "1", "2021", "12", "0"},
                                 {"2", "1", "2021", "12", "0"}}},
                    CasoTabella{"FineMese",
                                {"30", "4", "2024", "6", "15"},
                                Passo::Giorno,
                                {{"30", "4", "2024", "6", "15"}, {"1", "5", "2024", "6", "15"}}},
                    CasoTabella{"Bisestile2024",
                                {"28", "2", "2024", "0", "0"},
                                Passo::Giorno,
                                {{"28", "2", "2024", "0", "0"},
                                 {"29", "2", "2024", "0", "0"},
                                 {"1", "3", "2024", "0", "0"}}},
                    CasoTabella{"NonBisestile1900",
                                {"28", "2", "1900", "0", "0"},
                                Passo::Giorno,
                                {{"28", "2", "1900", "0", "0"}, {"1", "3", "1900", "0", "0"}}},
                    CasoTabella{"RiformaDelCalendario",
                                {"4", "10", "1582", "12", "0"},
                                Passo::Giorno,
                                {{"4", "10", "1582", "12", "0"}, {"5", "10", "1582", "12", "0"}}},
                    CasoTabella{"AnnoZero",
                                {"31", "12", "-1", "12", "0"},
                                Passo::Giorno,
                                {{"31", "12", "-1", "12", "0"}, {"1", "1", "0", "12", "0"}}},
                    CasoTabella{"OreFineAnno",
                                {"31", "12", "2024", "22", "30"},
                                Passo::Ora,
                                {{"31", "12", "2024", "22", "30"},
                                 {"31", "12", "2024", "23", "30"},
                                 {"1", "1", "2025", "0", "30"}}},
                    CasoTabella{"MinutiFineAnno",
                                {"31", "12", "2024", "23", "58"},
                                Passo::Minuto,
                                {{"31", "12", "2024", "23", "58"},
                                 {"31", "12", "2024", "23", "59"},
                                 {"1", "1", "2025", "0", "0"}}},
                    CasoTabella{"InizioNormalizzato",
                                {"32", "12", "2024", "24", "0"},
                                Passo::Ora,
                                {{"2", "1", "2025", "0", "0"}, {"2", "1", "2025", "1", "0"}}},
                    CasoTabella{"ZeriInTestaEMezzOra",
                                {"04", "09", "2024", "7.5", "0"},
                                Passo::Minuto,
                                {{"4", "9", "2024", "7", "30"}, {"4", "9", "2024", "7", "31"}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Tabella, MinuteStepsDoNotDriftOverADay) {
    // 1441 rows of a minute: the 8.64 s nudge of the day step must never pile up.
    const auto tabella = cli::Tabella({"31", "12", "2024", "0", "0"}, Passo::Minuto, 1441);
    for (std::size_t n = 0; n < 1440; ++n) {
        ASSERT_EQ(tabella[n].data.ore, std::to_string(n / 60)) << n;
        ASSERT_EQ(tabella[n].data.minuti, std::to_string(n % 60)) << n;
    }
    EXPECT_EQ(tabella.back().data, (DataOra{"1", "1", "2025", "0", "0"}));
}

TEST(Tabella, RowsHoldBothPlanetsAsTheWindowShowsThem) {
    const auto tabella = cli::Tabella({"23", "3", "2020", "12", "0"}, Passo::Giorno, 2);
    const auto& riga = tabella[1];
    EXPECT_EQ(astro::TestiDelPannello(riga.mercurio, "."),
              (astro::TestiPannello{"7.33", "0.531", "27.78", "Mattina"}));
    EXPECT_EQ(astro::TestiDelPannello(riga.venere, "."),
              (astro::TestiPannello{"23.63", "0.514", "46.08", "Sera"}));
}

TEST(Tabella, AMomentOutsideTheModelIsRefused) {
    EXPECT_THROW(cli::Tabella({"1", "1", "1e9", "12", "0"}, Passo::Giorno, 3),
                 astro::ErroreCalcolo);
    EXPECT_THROW(cli::Tabella({"1", "1", std::string(400, '9'), "12", "0"}, Passo::Ora, 1),
                 astro::ErroreCalcolo);
}

} // namespace
