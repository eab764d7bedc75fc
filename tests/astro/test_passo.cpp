// The step buttons' arithmetic: one edit read strictly, carried by the one-day step.
#include "astro/passo.h"

#include "tests/mostra_data.h"

#include <gtest/gtest.h>

namespace {

using astro::DataOra;
using astro::Modifica;

const Modifica MENO_60 = astro::ORA_INDIETRO;
const Modifica PIU_60 = astro::ORA_AVANTI;
const Modifica MENO_1 = astro::MINUTO_INDIETRO;
const Modifica PIU_1 = astro::MINUTO_AVANTI;
const Modifica PIU_1G = astro::GIORNO_AVANTI;
const Modifica MENO_1G = astro::GIORNO_INDIETRO;

TEST(Passo, MovesByTheEditAloneWithAllCarries) {
    const struct {
        DataOra prima;
        Modifica modifica;
        const char* separatore;
        const char* dopo;
    } casi[] = {
        {{"15", "4", "2024", "0", "0"}, MENO_60, ".", "14/4/2024 23:0"},
        {{"31", "12", "2024", "23", "30"}, PIU_60, ".", "1/1/2025 0:30"},
        {{"31", "12", "2024", "23", "59"}, PIU_1, ".", "1/1/2025 0:0"},
        {{"1", "1", "2025", "0", "0"}, MENO_1, ".", "31/12/2024 23:59"},
        {{"1", "3", "2024", "12", "0"}, MENO_1G, ".", "29/2/2024 12:0"},
        {{"09", "04", "2024", "7", "45"}, PIU_1G, ".", "10/4/2024 7:45"},
        // Fractions written with the regional comma are carried on, not cut.
        {{"15", "4", "2024", "11,5", "0"}, PIU_60, ",", "15/4/2024 12:30"},
        // Only the edited box and Giorno are read strictly.
        {{"15", "4", "2024", "12h", "0"}, PIU_1, ".", "15/4/2024 12:1"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Mostra(astro::Passo(c.prima, c.modifica, c.separatore)), c.dopo)
            << Mostra(c.prima);
    }
}

TEST(Passo, ATextThatIsNotANumberNamesItsBoxAndText) {
    const struct {
        DataOra testi;
        Modifica modifica;
        const char* separatore;
        std::string DataOra::*casella;
        const char* testo;
    } casi[] = {
        {{"15", "4", "2024", "12h", "0"}, PIU_60, ".", &DataOra::ore, "12h"},
        {{"", "4", "2024", "12", "0"}, PIU_1, ".", &DataOra::giorno, ""},
        {{"15", "4", "2024", "11.5", "0"}, PIU_60, ",", &DataOra::ore, "11.5"},
        // The edited box is read first.
        {{"x", "4", "2024", "12", ""}, MENO_1, ".", &DataOra::minuti, ""},
        {{"1,5", "4", "2024", "12", "0"}, MENO_1G, ".", &DataOra::giorno, "1,5"},
    };
    for (const auto& c : casi) {
        try {
            astro::Passo(c.testi, c.modifica, c.separatore);
            ADD_FAILURE() << Mostra(c.testi) << " read as numbers";
        } catch (const astro::ErroreTesto& e) {
            EXPECT_EQ(e.casella, c.casella) << Mostra(c.testi);
            EXPECT_EQ(e.testo, c.testo) << Mostra(c.testi);
        }
    }
}

} // namespace
