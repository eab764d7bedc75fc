// The whole command in-process: what goes to standard output and standard error, and the
// exit code, for results, help, usage errors and moments outside the model.
#include "cli/effemeridi.h"
#include "tests/cli/esecuzione.h"

#include <gtest/gtest.h>

namespace {

using prove::Esegui;
using V = std::vector<std::string>;

TEST(Effemeridi, FirstFormPrintsTheEightPanelTextsInTheRegionalFormat) {
    auto e = Esegui({"24", "3", "2020", "12", "0"});
    EXPECT_EQ(e.esito, cli::ESITO_OK);
    EXPECT_EQ(e.uscita, "7.33\n0.531\n27.78\nMattina\n23.63\n0.514\n46.08\nSera\n");
    EXPECT_EQ(e.errore, "");
    e = Esegui({"24", "3", "2020", "12", "0"}, ",");
    EXPECT_EQ(e.uscita, "7,33\n0,531\n27,78\nMattina\n23,63\n0,514\n46,08\nSera\n");
}

TEST(Effemeridi, FirstFormReadsOddTextsAsTheWindowDoes) {
    // A day without a number is day 0, the last day of February; "12h" is hour 12.
    const auto strana = Esegui({"abc", "3", "2020", "12h", ""});
    EXPECT_EQ(strana.esito, cli::ESITO_OK);
    EXPECT_EQ(strana.uscita, Esegui({"29", "2", "2020", "12", "0"}).uscita);
}

TEST(Effemeridi, HelpAndVersionGoToStandardOutput) {
    const auto aiuto = Esegui({"--help"});
    EXPECT_EQ(aiuto.esito, cli::ESITO_OK);
    EXPECT_EQ(aiuto.uscita.rfind("Uso: effemeridi [OPZIONI] GIORNO MESE ANNO ORE MINUTI\n", 0), 0u);
    for (const char* opzione : {"--righe", "--passo", "--cerca", "--pianeta", "--formato"}) {
        EXPECT_NE(aiuto.uscita.find(opzione), std::string::npos) << opzione;
    }
    EXPECT_EQ(aiuto.errore, "");
    const auto versione = Esegui({"-V"});
    EXPECT_EQ(versione.esito, cli::ESITO_OK);
    EXPECT_EQ(versione.uscita.rfind("effemeridi (Pianeti Interni) ", 0), 0u);
}

TEST(Effemeridi, TableAndSearchWriteTheirFormats) {
    auto e = Esegui({"--righe", "2", "31", "12", "2020", "12", "0"}, ",");
    EXPECT_EQ(e.esito, cli::ESITO_OK);
    EXPECT_NE(e.uscita.find("\n1/1/2021 "), std::string::npos) << e.uscita;
    e = Esegui({"--formato", "csv", "24", "3", "2020", "12", "0"});
    EXPECT_EQ(e.uscita.rfind("giorno,mese,anno,", 0), 0u);
    EXPECT_NE(e.uscita.find("\n24,3,2020,12,0,2458933,"), std::string::npos) << e.uscita;
    e = Esegui({"--cerca", "massima-elongazione", "--pianeta", "venere", "--formato", "json", "1",
                "1", "2020", "12", "0"});
    EXPECT_EQ(e.esito, cli::ESITO_OK);
    EXPECT_NE(e.uscita.find("\"evento\": \"massima-elongazione-est\""), std::string::npos);
}

struct Caso {
    const char* nome;
    V argomenti;
};

std::string NomeCaso(const testing::TestParamInfo<Caso>& info) {
    return info.param.nome;
}

class ErroreDUso : public testing::TestWithParam<Caso> {};

TEST_P(ErroreDUso, ExitsWithTwoAndOneLineAndAHint) {
    const auto e = Esegui(GetParam().argomenti);
    EXPECT_EQ(e.esito, cli::ESITO_ERRORE_USO);
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errore.rfind("effemeridi: ", 0), 0u) << e.errore;
    const auto a_capo = e.errore.find('\n');
    EXPECT_EQ(e.errore.substr(a_capo + 1),
              "Usare 'effemeridi --help' per maggiori informazioni.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ErroreDUso,
    testing::Values(Caso{"NessunArgomento", {}}, Caso{"TreArgomenti", {"24", "3", "2020"}},
                    Caso{"TroppeRighe", {"--righe", "1000000", "1", "1", "2020", "0", "0"}},
                    Caso{"PassoIgnoto", {"--passo", "anno", "1", "1", "2020", "0", "0"}},
                    Caso{"AnnoNonNumerico", {"--cerca", "congiunzione", "1", "1", "x", "0", "0"}},
                    Caso{"OpzioneIgnota", {"--colore", "1", "1", "2020", "0", "0"}}),
    NomeCaso);

class FuoriIntervallo : public testing::TestWithParam<Caso> {};

TEST_P(FuoriIntervallo, ExitsWithOneAndWritesNothingElse) {
    const auto e = Esegui(GetParam().argomenti);
    EXPECT_EQ(e.esito, cli::ESITO_ERRORE_CALCOLO);
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.errore, "effemeridi: Data fuori dall'intervallo di calcolo\n");
}

const std::string ANNO_400_CIFRE(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Casi, FuoriIntervallo,
    testing::Values(Caso{"Pannelli1e9", {"1", "1", "1e9", "12", "0"}},
                    Caso{"Pannelli400Cifre", {"1", "1", ANNO_400_CIFRE, "12", "0"}},
                    Caso{"Tabella400Cifre", {"--righe", "3", "1", "1", ANNO_400_CIFRE, "12", "0"}},
                    Caso{"JsonMeno1e9", {"--formato", "json", "1", "1", "-1e9", "12", "0"}},
                    Caso{"Ricerca1e9", {"--cerca", "congiunzione", "1", "1", "1e9", "12", "0"}},
                    // Valid at the start, out of range some centuries of rows later: the
                    // rows computed before are not printed either.
                    Caso{"TabellaCheEsceDalModello",
                         {"--righe", "100000", "1", "1", "269700", "12", "0"}}),
    NomeCaso);

} // namespace
