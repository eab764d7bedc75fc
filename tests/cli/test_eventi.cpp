// The search from the command line: the day found by the window's search, the event named
// as observers name it, and chains of searches each starting on the day found.
#include "cli/aiuto.h"
#include "cli/eventi.h"

#include "astro/errore.h"

#include <gtest/gtest.h>

namespace {

using astro::DataOra;
using esporta::TipoEvento;
using ricerca::Evento;

struct CasoEvento {
    const char* nome;
    esporta::Pianeta pianeta;
    Evento cercato;
    DataOra inizio;
    DataOra atteso; // the day found
    int giorni;
    TipoEvento tipo;
    const char* chiave;
};

class Ricerca : public testing::TestWithParam<CasoEvento> {};

// Dates of the events of 2020 from published almanacs; the search samples at 12:00 UT and
// finds the nearest day.
TEST_P(Ricerca, FindsTheDayAndNamesTheEvent) {
    const auto& c = GetParam();
    const auto eventi = cli::CercaEventi(c.pianeta, c.cercato, c.inizio, 1);
    ASSERT_EQ(eventi.size(), 1u);
    const auto& e = eventi[0];
    ASSERT_TRUE(e.trovato);
    EXPECT_EQ(e.data, c.atteso);
    EXPECT_EQ(e.giorni, c.giorni);
    EXPECT_EQ(esporta::Tipo(e), c.tipo);
    EXPECT_EQ(esporta::ChiaveEvento(e), c.chiave);
    EXPECT_DOUBLE_EQ(e.giornoGiuliano, astro::IstanteImmesso(c.atteso));
    // The figures are the planet's on the day found, as the window shows it at the end.
    EXPECT_EQ(e.osservazione.primo.psi,
              astro::OsservaPianeta(*c.pianeta.elementi, e.giornoGiuliano).primo.psi);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Ricerca,
    testing::Values(CasoEvento{"VenereEst",
                               esporta::VENERE,
                               Evento::MassimaElongazione,
                               {"1", "1", "2020", "12", "0"},
                               {"24", "3", "2020", "12", "0"},
                               83,
                               TipoEvento::ElongazioneEst,
                               "massima-elongazione-est"},
                    CasoEvento{"VenereOvest",
                               esporta::VENERE,
                               Evento::MassimaElongazione,
                               {"1", "4", "2020", "12", "0"},
                               {"13", "8", "2020", "12", "0"},
                               134,
                               TipoEvento::ElongazioneOvest,
                               "massima-elongazione-ovest"},
                    CasoEvento{"VenereInferiore",
                               esporta::VENERE,
                               Evento::Congiunzione,
                               {"1", "5", "2020", "12", "0"},
                               {"3", "6", "2020", "12", "0"},
                               33,
                               TipoEvento::Inferiore,
                               "congiunzione-inferiore"},
                    CasoEvento{"MercurioOvest",
                               esporta::MERCURIO,
                               Evento::MassimaElongazione,
                               {"1", "3", "2020", "12", "0"},
                               {"24", "3", "2020", "12", "0"},
                               23,
                               TipoEvento::ElongazioneOvest,
                               "massima-elongazione-ovest"},
                    CasoEvento{"MercurioSuperiore",
                               esporta::MERCURIO,
                               Evento::Congiunzione,
                               {"20", "4", "2020", "12", "0"},
                               {"4", "5", "2020", "12", "0"},
                               14,
                               TipoEvento::Superiore,
                               "congiunzione-superiore"},
                    // Almanac: 1/7/2020 8h UT; the sampled minimum falls on the last day of June.
                    CasoEvento{"MercurioInferioreUltimoDelMese",
                               esporta::MERCURIO,
                               Evento::Congiunzione,
                               {"5", "5", "2020", "12", "0"},
                               {"30", "6", "2020", "12", "0"},
                               56,
                               TipoEvento::Inferiore,
                               "congiunzione-inferiore"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CercaEventi, EachSearchOfAChainStartsOnTheDayFound) {
    // Venus's conjunctions alternate: inferior 3/6/2020, superior 26/3/2021, inferior
    // 8/1/2022 (almanac: 9/1/2022 1h UT).
    const auto eventi =
        cli::CercaEventi(esporta::VENERE, Evento::Congiunzione, {"1", "5", "2020", "12", "0"}, 3);
    ASSERT_EQ(eventi.size(), 3u);
    EXPECT_EQ(eventi[0].data, (DataOra{"3", "6", "2020", "12", "0"}));
    EXPECT_EQ(eventi[1].data, (DataOra{"26", "3", "2021", "12", "0"}));
    EXPECT_EQ(eventi[2].data, (DataOra{"8", "1", "2022", "12", "0"}));
    EXPECT_EQ(esporta::DescrizioneEvento(eventi[0]), "congiunzione inferiore");
    EXPECT_EQ(esporta::DescrizioneEvento(eventi[1]), "congiunzione superiore");
    EXPECT_EQ(esporta::DescrizioneEvento(eventi[2]), "congiunzione inferiore");
    // Days count from the first start: 1/5/2020 to 8/1/2022.
    EXPECT_EQ(eventi[2].giorni, 617);
}

TEST(CercaEventi, AStartOnTheEventFindsTheNextOfItsKind) {
    const auto eventi = cli::CercaEventi(esporta::VENERE, Evento::MassimaElongazione,
                                         {"24", "3", "2020", "12", "0"}, 1);
    EXPECT_EQ(eventi[0].data, (DataOra{"13", "8", "2020", "12", "0"}));
}

TEST(CercaEventi, TheHorizonIsTheWindowsTable) {
    EXPECT_EQ(esporta::Orizzonte(esporta::MERCURIO), 118);
    EXPECT_EQ(esporta::Orizzonte(esporta::VENERE), 598);
    // The help text says the same.
    EXPECT_NE(cli::TestoAiuto().find("guarda avanti 118\ngiorni per Mercurio e 598 per Venere."),
              std::string::npos);
}

TEST(CercaEventi, AMomentOutsideTheModelIsRefused) {
    EXPECT_THROW(
        cli::CercaEventi(esporta::MERCURIO, Evento::Congiunzione, {"1", "1", "1e9", "12", "0"}, 1),
        astro::ErroreCalcolo);
}

} // namespace
