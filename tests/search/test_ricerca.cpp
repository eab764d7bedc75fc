// The day-by-day search: real events of 2020, and the table logic on made-up elongations.
#include "search/ricerca.h"

#include "astro/calendario.h"
#include "astro/procedura.h"

#include "tests/mostra_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using astro::DataOra;
using ricerca::CercaEvento;
using ricerca::Evento;

ricerca::Calcolo ElongazioneDi(const astro::ElementiPianeta& pianeta) {
    return [&pianeta](const DataOra& d) {
        return astro::OsservaPianeta(pianeta, astro::IstanteImmesso(d)).primo.psi;
    };
}

const ricerca::Ridisegno NIENTE = [] {};

struct CasoReale {
    const char* evento;
    const astro::ElementiPianeta& pianeta;
    Evento cerca;
    int ultimo;
    DataOra inizio;
    double giornoAlmanacco; // Julian Day at 0h UT of the almanac's date
};

TEST(CercaEvento, FindsTheEventsOf2020WithinADayOfTheAlmanac) {
    using astro::GiornoGiuliano;
    const int M = ricerca::ULTIMO_INDICE_MERCURIO;
    const int V = ricerca::ULTIMO_INDICE_VENERE;
    const CasoReale casi[] = {
        {"Mercury greatest elongation east, across the year end",
         astro::MERCURIO,
         Evento::MassimaElongazione,
         M,
         {"20", "12", "2019", "12", "0"},
         GiornoGiuliano(10, 2, 2020)},
        {"Mercury inferior conjunction, across a month end",
         astro::MERCURIO,
         Evento::Congiunzione,
         M,
         {"15", "2", "2020", "12", "0"},
         GiornoGiuliano(26, 2, 2020)},
        {"Mercury greatest elongation west, across a month end",
         astro::MERCURIO,
         Evento::MassimaElongazione,
         M,
         {"27", "2", "2020", "12", "0"},
         GiornoGiuliano(24, 3, 2020)},
        {"Venus greatest elongation east, across the year end",
         astro::VENERE,
         Evento::MassimaElongazione,
         V,
         {"15", "12", "2019", "12", "0"},
         GiornoGiuliano(24, 3, 2020)},
        {"Venus inferior conjunction",
         astro::VENERE,
         Evento::Congiunzione,
         V,
         {"25", "4", "2020", "0", "0"},
         GiornoGiuliano(3, 6, 2020)},
        {"Venus greatest elongation west",
         astro::VENERE,
         Evento::MassimaElongazione,
         V,
         {"25", "3", "2020", "12", "0"},
         GiornoGiuliano(13, 8, 2020)},
    };
    for (const auto& c : casi) {
        const auto esito =
            CercaEvento(c.cerca, c.ultimo, c.inizio, ElongazioneDi(c.pianeta), NIENTE);
        ASSERT_TRUE(esito.trovato) << c.evento;
        const double trovato = astro::IstanteImmesso(esito.data);
        EXPECT_LE(std::fabs(trovato - (c.giornoAlmanacco + 0.5)), 1.0)
            << c.evento << ": found " << Mostra(esito.data);
        // The time of day entered is kept.
        EXPECT_EQ(esito.data.ore, c.inizio.ore) << c.evento;
        EXPECT_EQ(esito.data.minuti, c.inizio.minuti) << c.evento;
        EXPECT_NEAR(trovato - astro::IstanteImmesso(c.inizio), esito.giorni, 1e-6) << c.evento;
    }
}

// Made-up elongations as a function of the day, to place extrema on chosen days.
ricerca::Calcolo Profilo(double picco, bool massimo, std::vector<DataOra>* calcolati = nullptr) {
    return [=](const DataOra& d) {
        if (calcolati != nullptr) {
            calcolati->push_back(d);
        }
        const double distanza = std::fabs(astro::IstanteImmesso(d) - picco);
        return massimo ? 40.0 - distanza : 1.0 + distanza;
    };
}

TEST(CercaEvento, StepsBackToTheDayFoundAcrossMonthAndYearEnds) {
    const struct {
        DataOra inizio;
        DataOra picco;
        Evento evento;
    } casi[] = {
        {{"10", "12", "2024", "6", "45"},
         {"31", "12", "2024", "6", "45"},
         Evento::MassimaElongazione},
        {{"10", "12", "2024", "6", "45"}, {"31", "1", "2025", "6", "45"}, Evento::Congiunzione},
        {{"10", "2", "2024", "6", "45"},
         {"29", "2", "2024", "6", "45"},
         Evento::MassimaElongazione},
        {{"10", "12", "2024", "6", "45"}, {"1", "3", "2025", "6", "45"}, Evento::Congiunzione},
    };
    for (const auto& c : casi) {
        const DataOra& inizio = c.inizio;
        const auto esito = CercaEvento(
            c.evento, ricerca::ULTIMO_INDICE_VENERE, inizio,
            Profilo(astro::IstanteImmesso(c.picco), c.evento == Evento::MassimaElongazione),
            NIENTE);
        ASSERT_TRUE(esito.trovato) << Mostra(c.picco) << " " << Mostra(esito.data);
        EXPECT_EQ(Mostra(esito.data), Mostra(c.picco));
    }
}

TEST(CercaEvento, TheStartDayIsNeverAResult) {
    const DataOra inizio{"24", "3", "2020", "12", "0"};
    const double giorno = astro::IstanteImmesso(inizio);
    // A maximum on the start day and the next one 50 days later.
    const ricerca::Calcolo calcola = [giorno](const DataOra& d) {
        const double t = astro::IstanteImmesso(d) - giorno;
        return std::cos(t * 2 * M_PI / 50);
    };
    const auto esito = CercaEvento(Evento::MassimaElongazione, ricerca::ULTIMO_INDICE_MERCURIO,
                                   inizio, calcola, NIENTE);
    ASSERT_TRUE(esito.trovato);
    EXPECT_EQ(esito.giorni, 50);
    EXPECT_EQ(Mostra(esito.data), "13/5/2020 12:0");
}

TEST(CercaEvento, EqualNeighboursAtTheTurningPointAreNoResult) {
    const DataOra inizio{"1", "1", "2024", "0", "0"};
    const double giorno = astro::IstanteImmesso(inizio);
    // A flat top on days 10 and 11, then a true peak on day 30; upside down for the
    // conjunction: a flat bottom, then a true minimum.
    auto profilo = [giorno](double segno) -> ricerca::Calcolo {
        return [giorno, segno](const DataOra& d) {
            const int t = static_cast<int>(std::lround(astro::IstanteImmesso(d) - giorno));
            double y = 0;
            if (t <= 10) {
                y = t;
            } else if (t == 11) {
                y = 10;
            } else if (t <= 20) {
                y = 10 - (t - 11);
            } else {
                y = t <= 30 ? t - 20 : 10 - (t - 30);
            }
            return 20 + segno * y;
        };
    };
    for (const auto& [evento, segno] :
         {std::pair{Evento::MassimaElongazione, 1.0}, std::pair{Evento::Congiunzione, -1.0}}) {
        const auto esito =
            CercaEvento(evento, ricerca::ULTIMO_INDICE_MERCURIO, inizio, profilo(segno), NIENTE);
        ASSERT_TRUE(esito.trovato) << segno;
        EXPECT_EQ(esito.giorni, 30) << segno;
    }
}

TEST(CercaEvento, WithoutAnExtremumStopsOnTheLastDayComputed) {
    const DataOra inizio{"1", "1", "2024", "12", "0"};
    std::vector<DataOra> calcolati;
    int ridisegni = 0;
    const auto esito = CercaEvento(Evento::Congiunzione, ricerca::ULTIMO_INDICE_MERCURIO, inizio,
                                   Profilo(0.0, false, &calcolati), [&ridisegni] { ++ridisegni; });
    EXPECT_FALSE(esito.trovato);
    EXPECT_EQ(esito.giorni, 119);
    EXPECT_EQ(Mostra(esito.data), "29/4/2024 12:0");
    // Entry 1 is computed at the start moment itself; then one computation a day, with a
    // repaint for every day of the loop.
    ASSERT_EQ(calcolati.size(), 120u);
    EXPECT_EQ(calcolati.front(), inizio);
    EXPECT_EQ(ridisegni, 118);
}

} // namespace
