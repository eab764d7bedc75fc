// Reading the command line: which mode the options select, and the one-line reason for
// every argument list that makes no request.
#include "cli/opzioni.h"

#include <gtest/gtest.h>

namespace {

using cli::LeggiOpzioni;
using cli::Modo;
using V = std::vector<std::string>;

// With no option at all the five texts are kept exactly as given, including an empty one, a
// leading space, a decimal and a letter. Compare the error cases: the same kinds of text are
// refused once an option such as --righe or --formato is present.
TEST(LeggiOpzioni, FiveTextsAloneAreTheFirstFormAndAnyTextPasses) {
    const auto e = LeggiOpzioni({"abc", "", " 7", "12.5", "x"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->modo, Modo::Pannelli);
    // DataOra compares whole and keeps the texts in the order given. The error messages name the
    // first GIORNO, the fourth ORE and the fifth MINUTI.
    EXPECT_EQ(e.richiesta->inizio, (astro::DataOra{"abc", "", " 7", "12.5", "x"}));
}

// The reader takes options and texts in any interleaving and collects the non-option texts in
// their order. Both "--name=value" and "--name value" are read. Here the options lead to the table
// mode rather than the panels of the bare five texts.
TEST(LeggiOpzioni, OptionsMayStandAnywhereWithOrWithoutEquals) {
    const auto e = LeggiOpzioni(
        {"31", "--righe=3", "12", "--passo", "ora", "2024", "23", "0", "--formato=json"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    const auto& r = *e.richiesta;
    EXPECT_EQ(r.modo, Modo::Tabella);
    EXPECT_EQ(r.righe, 3);
    EXPECT_EQ(r.passo, cli::Passo::Ora);
    EXPECT_EQ(r.formato, cli::Formato::Json);
    EXPECT_EQ(r.inizio, (astro::DataOra{"31", "12", "2024", "23", "0"}));
}

// A text starting with a dash followed by a digit or a dot, such as "-1" or "-.5", is a text
// rather than an option. "-x" is refused as an unknown option in the error cases.
TEST(LeggiOpzioni, NegativeNumbersAreTextsAndDoubleDashEndsTheOptions) {
    auto e = LeggiOpzioni({"--righe", "2", "1", "-1", "-500", "-.5", "0"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->inizio, (astro::DataOra{"1", "-1", "-500", "-.5", "0"}));
    // After "--" nothing is read as an option, so "--righe" becomes GIORNO and the mode stays that
    // of the bare texts.
    e = LeggiOpzioni({"--", "--righe", "1", "1", "2020", "0"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->modo, Modo::Pannelli);
    EXPECT_EQ(e.richiesta->inizio.giorno, "--righe");
}

// Without --pianeta a search covers two planets, mercurio first. With --pianeta only the named one
// is kept, and --righe gives the number of events, at most 10000 per the error cases.
TEST(LeggiOpzioni, SearchTakesBothPlanetsUnlessOneIsNamed) {
    auto e = LeggiOpzioni({"--cerca", "congiunzione", "1", "5", "2020", "12", "0"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    EXPECT_EQ(e.richiesta->modo, Modo::Ricerca);
    EXPECT_EQ(e.richiesta->evento, ricerca::Evento::Congiunzione);
    ASSERT_EQ(e.richiesta->pianeti.size(), 2u);
    EXPECT_EQ(e.richiesta->pianeti[0].chiave, "mercurio");
    e = LeggiOpzioni({"--cerca=massima-elongazione", "--pianeta=venere", "--righe=4", "1", "5",
                      "2020", "12", "0"});
    ASSERT_TRUE(e.richiesta) << e.errore;
    ASSERT_EQ(e.richiesta->pianeti.size(), 1u);
    EXPECT_EQ(e.richiesta->pianeti[0].chiave, "venere");
    EXPECT_EQ(e.richiesta->righe, 4);
}

// --scala takes only the digits 1 to 4, and only together with --png. "0", "5", "1.5", "" and "02"
// are all refused below.
TEST(LeggiOpzioni, ScaleOfThePictureFromOneToFourDefaultOne) {
    for (const std::string scala : {"1", "2", "3", "4"}) {
        const auto e =
            LeggiOpzioni({"--png", "d.png", "--scala", scala, "1", "1", "2020", "12", "0"});
        ASSERT_TRUE(e.richiesta) << e.errore;
        EXPECT_EQ(e.richiesta->scala, std::stoi(scala));
        EXPECT_EQ(e.richiesta->png, "d.png");
    }
    // Without --scala the scale read is 1.
    EXPECT_EQ(LeggiOpzioni({"--png=d.png", "1", "1", "2020", "12", "0"}).richiesta->scala, 1);
}

// Help and version are chosen even when the texts are missing or other options follow. So "-V
// --righe 5" gives no error about the five texts.
TEST(LeggiOpzioni, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(LeggiOpzioni({"-h"}).richiesta->modo, Modo::Aiuto);
    EXPECT_EQ(LeggiOpzioni({"1", "--help", "x"}).richiesta->modo, Modo::Aiuto);
    EXPECT_EQ(LeggiOpzioni({"--version"}).richiesta->modo, Modo::Versione);
    EXPECT_EQ(LeggiOpzioni({"-V", "--righe", "5"}).richiesta->modo, Modo::Versione);
}

// The year is a 400-digit number or an exponent form, and a[4] is that year in each list. All of
// them pass the reader. Since "inf" is refused as MINUTI below, the reader checks the form of a
// number, not its size.
TEST(LeggiOpzioni, NumbersTooLargeForTheCalendarAreLeftToTheComputation) {
    const std::string anno(400, '9');
    for (const V& a : {V{"--righe", "2", "1", "1", anno, "12", "0"},
                       V{"--cerca", "congiunzione", "1", "1", "1e9", "12", "0"},
                       V{"--righe", "2", "1", "1", "1e999", "12", "0"}}) {
        const auto e = LeggiOpzioni(a);
        EXPECT_TRUE(e.richiesta) << a[4] << ": " << e.errore;
    }
}

// One refusal: the arguments, and a substring its message must contain.
struct CasoErrore {
    V argomenti;
    const char* messaggio; // a part of the one-line reason
};

class OpzioniSbagliate : public testing::TestWithParam<CasoErrore> {};

// Every refusal yields no request, a message containing the expected part, and no line break in
// it.
TEST_P(OpzioniSbagliate, NamesWhatIsWrongOnOneLine) {
    const auto e = LeggiOpzioni(GetParam().argomenti);
    ASSERT_FALSE(e.richiesta);
    EXPECT_NE(e.errore.find(GetParam().messaggio), std::string::npos) << e.errore;
    EXPECT_EQ(e.errore.find('\n'), std::string::npos) << e.errore;
}

// Too many digits for any integer: as --righe this must still be reported as too many rows, not as
// an invalid value.
const std::string MOLTE_CIFRE(400, '9');

// The count messages name how many texts were found ("3 dati", "6 dati"). The row limit is 100000
// for the table and 10000 events for a search. Zero, negatives and decimals are invalid for
// --righe. --passo is refused with --cerca and --pianeta without it. Decimal commas such as "12,5"
// and a missing or empty value are refused.
INSTANTIATE_TEST_SUITE_P(
    Casi, OpzioniSbagliate,
    testing::Values(
        CasoErrore{{}, "servono cinque argomenti"}, CasoErrore{{"1", "2", "3"}, "3 dati"},
        CasoErrore{{"1", "1", "2020", "12", "0", "7"}, "6 dati"},
        CasoErrore{{"--foo", "1", "1", "2020", "12", "0"}, "opzione sconosciuta: '--foo'"},
        CasoErrore{{"-x", "1", "1", "2020", "12", "0"}, "opzione sconosciuta: '-x'"},
        CasoErrore{{"1", "1", "2020", "12", "0", "--righe"}, "--righe manca il valore"},
        CasoErrore{{"--passo=settimana", "1", "1", "2020", "12", "0"},
                   "'settimana' (ammessi: giorno, ora o minuto)"},
        CasoErrore{{"--formato", "xml", "1", "1", "2020", "12", "0"}, "--formato: 'xml'"},
        CasoErrore{{"--cerca", "opposizione", "1", "1", "2020", "12", "0"}, "--cerca"},
        CasoErrore{{"--cerca", "congiunzione", "--pianeta", "marte", "1", "1", "2020", "12", "0"},
                   "'marte'"},
        CasoErrore{{"--righe", "0", "1", "1", "2020", "12", "0"}, "righe non valido: '0'"},
        CasoErrore{{"--righe", "-3", "1", "1", "2020", "12", "0"}, "righe non valido"},
        CasoErrore{{"--righe", "2.5", "1", "1", "2020", "12", "0"}, "righe non valido"},
        CasoErrore{{"--righe", "100001", "1", "1", "2020", "12", "0"},
                   "troppe righe: 100001 (al massimo 100000)"},
        CasoErrore{{"--righe", MOLTE_CIFRE, "1", "1", "2020", "12", "0"}, "troppe righe"},
        CasoErrore{{"--cerca", "congiunzione", "--righe", "10001", "1", "1", "2020", "12", "0"},
                   "troppi eventi: 10001 (al massimo 10000"},
        CasoErrore{{"--pianeta", "venere", "1", "1", "2020", "12", "0"},
                   "--pianeta vale solo con --cerca"},
        CasoErrore{{"--cerca", "congiunzione", "--passo", "ora", "1", "1", "2020", "12", "0"},
                   "--passo vale per la tabella"},
        CasoErrore{{"--righe", "2", "1", "1", "2020", "12h", "0"}, "ORE non è un numero: '12h'"},
        CasoErrore{{"--png", "d.png", "--righe", "2", "1", "1", "2020", "12", "0"},
                   "--png vale solo per gli otto testi"},
        CasoErrore{{"--png=", "1", "1", "2020", "12", "0"}, "--png vuole il nome di un file"},
        CasoErrore{{"--png", "d.png", "--scala", "0", "1", "1", "2020", "12", "0"},
                   "scala non valida: '0' (serve un intero da 1 a 4)"},
        CasoErrore{{"--png", "d.png", "--scala=5", "1", "1", "2020", "12", "0"},
                   "scala non valida: '5'"},
        CasoErrore{{"--png", "d.png", "--scala", "1.5", "1", "1", "2020", "12", "0"},
                   "scala non valida: '1.5'"},
        CasoErrore{{"--png", "d.png", "--scala", "", "1", "1", "2020", "12", "0"},
                   "scala non valida: ''"},
        CasoErrore{{"--png", "d.png", "--scala", "02", "1", "1", "2020", "12", "0"},
                   "scala non valida: '02'"},
        CasoErrore{{"--scala", "2", "1", "1", "2020", "12", "0"}, "--scala vale solo con --png"},
        CasoErrore{{"--formato", "csv", "", "1", "2020", "12", "0"}, "GIORNO non è un numero"},
        CasoErrore{{"--righe", "2", "1", "1", "2020", "12,5", "0"}, "ORE non è un numero"},
        CasoErrore{{"--cerca", "congiunzione", "1", "1", "2020", "12", "inf"},
                   "MINUTI non è un numero"}));

} // namespace
