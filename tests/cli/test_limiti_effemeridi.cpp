// effemeridi on moments outside the model's range: exit code 1 and the one Italian
// message at once, nothing on standard output, in every form of the command.
#include "astro/errore.h"
#include "cli/effemeridi.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DataLontana {
    const char* nome;
    std::vector<std::string> testi; // GIORNO MESE ANNO ORE MINUTI
};

void PrintTo(const DataLontana& d, std::ostream* os) {
    *os << d.nome;
}

class EffemeridiLimiti : public testing::TestWithParam<DataLontana> {
  protected:
    void AtteseRifiuto(std::vector<std::string> opzioni) {
        const auto& testi = GetParam().testi;
        opzioni.insert(opzioni.end(), testi.begin(), testi.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(cli::Effemeridi(opzioni, out, err, "."), cli::ESITO_ERRORE_CALCOLO);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(),
                  std::string("effemeridi: ") + astro::MESSAGGIO_FUORI_INTERVALLO + "\n");
    }
};

TEST_P(EffemeridiLimiti, PanelTextsAreRefused) {
    AtteseRifiuto({});
}

TEST_P(EffemeridiLimiti, TableIsRefused) {
    AtteseRifiuto({"--righe", "3", "--passo", "ora"});
}

TEST_P(EffemeridiLimiti, SearchIsRefused) {
    AtteseRifiuto({"--cerca", "congiunzione"});
}

INSTANTIATE_TEST_SUITE_P(
    DateLontane, EffemeridiLimiti,
    testing::Values(DataLontana{"anno_1e6", {"1", "1", "1e6", "12", "0"}},
                    DataLontana{"anno_meno_1e6", {"1", "1", "-1e6", "12", "0"}},
                    DataLontana{"anno_1e9", {"1", "1", "1e9", "12", "0"}},
                    DataLontana{"anno_1e308", {"1", "1", "1e308", "12", "0"}},
                    DataLontana{"anno_di_400_cifre", {"1", "1", std::string(400, '9'), "12", "0"}},
                    DataLontana{"ora_1e300", {"1", "1", "2020", "1e300", "0"}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
