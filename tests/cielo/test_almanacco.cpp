// The almanac against an independent reference: the events of JPL's DE431 positions
// (Debian's swetest) solved under the same definitions by tools/riferimenti_almanacco.py.
// Every reference event is found within the tolerance of its kind, and none is invented.
#include "cielo/almanacco.h"

#include "posizioni/intervallo.h"
#include "posizioni/istante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using cielo::TipoEvento;
using posizioni::Corpo;

struct Riferimento {
    const char* evento;
    const char* pianeta;
    double istante; // Julian Day, UT
    double valore;  // degrees of a greatest elongation, magnitude of greatest brilliancy
};

const Riferimento DECENNIO[] = {
#include "almanacco_2020_2030.inc"
};
const Riferimento DUE_SECOLI[] = {
#include "almanacco_1900_2100.inc"
};

constexpr Corpo PIANETI[] = {Corpo::Mercurio, Corpo::Venere};

Corpo PianetaDi(const std::string& nome) {
    return nome == "mercurio" ? Corpo::Mercurio : Corpo::Venere;
}

// The tolerances of each kind, minutes, as the almanac promises them; Mercury's and Venus's
// where they differ. Venus's apsides are flat (its orbit nearly round), its superior
// conjunctions slow.
double Tolleranza(TipoEvento tipo, Corpo pianeta) {
    const bool mercurio = pianeta == Corpo::Mercurio;
    switch (tipo) {
    case TipoEvento::MassimaElongazioneEst:
    case TipoEvento::MassimaElongazioneOvest:
        return 5;
    case TipoEvento::CongiunzioneInferiore:
        return mercurio ? 2 : 3;
    case TipoEvento::CongiunzioneSuperiore:
        return mercurio ? 5 : 30;
    case TipoEvento::StazionarioInizioRetrogrado:
    case TipoEvento::StazionarioFineRetrogrado:
        return 10;
    case TipoEvento::MassimoSplendore:
    case TipoEvento::Dicotomia:
        return 15;
    case TipoEvento::Perielio:
    case TipoEvento::Afelio:
        return mercurio ? 10 : 120;
    case TipoEvento::CongiunzioneConVenere:
        return 10;
    case TipoEvento::CongiunzioneConLaLuna:
        return 2;
    case TipoEvento::Transito:
        return 1;
    }
    return 0;
}

// The nearest event of the same planet and kind, or none within two days.
const cielo::Evento* Vicino(const std::vector<cielo::Evento>& eventi, Corpo pianeta,
                            TipoEvento tipo, double istante) {
    const cielo::Evento* migliore = nullptr;
    for (const auto& e : eventi) {
        if (e.pianeta == pianeta && e.tipo == tipo && std::fabs(e.istante - istante) < 2 &&
            (!migliore || std::fabs(e.istante - istante) < std::fabs(migliore->istante - istante))) {
            migliore = &e;
        }
    }
    return migliore;
}

void ControllaValore(const Riferimento& r, const cielo::Evento& e) {
    const auto tipo = *cielo::TipoDaNome(r.evento);
    if (tipo == TipoEvento::MassimaElongazioneEst || tipo == TipoEvento::MassimaElongazioneOvest) {
        EXPECT_NEAR(std::fabs(e.elongazione), r.valore, 10.0 / 3600) << r.evento << " " << r.istante;
    }
    if (tipo == TipoEvento::MassimoSplendore) {
        EXPECT_NEAR(e.magnitudine, r.valore, 0.005) << r.istante;
    }
}

TEST(Almanacco, EveryEventOfTheDecadeFoundWithinItsToleranceAndNoneInvented) {
    // The reference's decade starts at 0h TT of 1 January 2020, 69 s before 0h UT.
    const double da = DECENNIO[0].istante - 1;
    const double a = std::prev(std::end(DECENNIO))->istante + 1;
    const auto eventi = cielo::Eventi(da, a, PIANETI, cielo::TIPI_EVENTO);
    ASSERT_EQ(eventi.size(), std::size(DECENNIO));
    std::map<std::string, double> peggiore; // minutes, by kind
    for (const Riferimento& r : DECENNIO) {
        const auto tipo = *cielo::TipoDaNome(r.evento);
        const Corpo pianeta = PianetaDi(r.pianeta);
        const cielo::Evento* e = Vicino(eventi, pianeta, tipo, r.istante);
        ASSERT_NE(e, nullptr) << r.evento << " " << r.pianeta << " " << r.istante;
        const double minuti = std::fabs(e->istante - r.istante) * 1440;
        EXPECT_LE(minuti, Tolleranza(tipo, pianeta)) << r.evento << " " << r.pianeta << " " << r.istante;
        ControllaValore(r, *e);
        peggiore[std::string(r.pianeta) + " " + r.evento] =
            std::max(peggiore[std::string(r.pianeta) + " " + r.evento], minuti);
    }
    for (const auto& [tipo, minuti] : peggiore) {
        RecordProperty(tipo, std::to_string(minuti));
    }
}

TEST(Almanacco, ASampleOfTwoCenturiesFoundWithinItsTolerance) {
    for (const Riferimento& r : DUE_SECOLI) {
        const auto tipo = *cielo::TipoDaNome(r.evento);
        const Corpo pianeta = PianetaDi(r.pianeta);
        const Corpo uno[] = {pianeta};
        const TipoEvento questo[] = {tipo};
        const auto eventi = cielo::Eventi(r.istante - 3, r.istante + 3, uno, questo);
        ASSERT_EQ(eventi.size(), 1u) << r.evento << " " << r.pianeta << " " << r.istante;
        EXPECT_LE(std::fabs(eventi[0].istante - r.istante) * 1440, Tolleranza(tipo, pianeta))
            << r.evento << " " << r.pianeta << " " << r.istante;
        ControllaValore(r, eventi[0]);
    }
}

// Each event holds its definition on the exact places at its instant: a zero really
// changes sign a few minutes either side, an extremum is one.
TEST(Almanacco, EachEventHoldsItsDefinitionOnTheExactPlaces) {
    const double da = 2460310.5; // 1 January 2024
    const auto eventi = cielo::Eventi(da, da + 366, PIANETI, cielo::TIPI_EVENTO);
    ASSERT_TRUE(std::is_sorted(eventi.begin(), eventi.end(),
                               [](const auto& x, const auto& y) { return x.istante < y.istante; }));
    constexpr double PRIMA = -10.0 / 1440;
    constexpr double DOPO = 10.0 / 1440;
    const auto di = [](Corpo c, double t) { return posizioni::Istante(t).Di(c); };
    const auto longitudine = [&](Corpo c, double t) { return di(c, t).longitudine; };
    const auto giro = [](double x) { return std::remainder(x, 360.0); };
    for (const auto& e : eventi) {
        const Corpo p = e.pianeta;
        const double t = e.istante;
        switch (e.tipo) {
        case TipoEvento::MassimaElongazioneEst:
        case TipoEvento::MassimaElongazioneOvest: {
            const double qui = std::fabs(*di(p, t).elongazione);
            EXPECT_GT(qui, std::fabs(*di(p, t - 0.5).elongazione));
            EXPECT_GT(qui, std::fabs(*di(p, t + 0.5).elongazione));
            EXPECT_EQ(e.tipo == TipoEvento::MassimaElongazioneEst, *di(p, t).elongazione > 0);
            break;
        }
        case TipoEvento::CongiunzioneInferiore:
        case TipoEvento::CongiunzioneSuperiore: {
            const auto d = [&](double s) { return giro(longitudine(p, s) - longitudine(Corpo::Sole, s)); };
            EXPECT_LT(d(t + PRIMA) * d(t + DOPO), 0) << t;
            EXPECT_EQ(e.tipo == TipoEvento::CongiunzioneInferiore,
                      di(p, t).distanza < di(Corpo::Sole, t).distanza);
            break;
        }
        case TipoEvento::StazionarioInizioRetrogrado:
        case TipoEvento::StazionarioFineRetrogrado: {
            const double prima = giro(longitudine(p, t) - longitudine(p, t - 0.5));
            const double dopo = giro(longitudine(p, t + 0.5) - longitudine(p, t));
            const bool inizio = e.tipo == TipoEvento::StazionarioInizioRetrogrado;
            EXPECT_EQ(prima > 0, inizio) << t;
            EXPECT_EQ(dopo < 0, inizio) << t;
            break;
        }
        case TipoEvento::Dicotomia:
            EXPECT_LT((*di(p, t + PRIMA).angoloDiFase - 90) * (*di(p, t + DOPO).angoloDiFase - 90), 0);
            break;
        case TipoEvento::MassimoSplendore:
            EXPECT_LT(*di(p, t).magnitudine, *di(p, t - 1).magnitudine);
            EXPECT_LT(*di(p, t).magnitudine, *di(p, t + 1).magnitudine);
            EXPECT_GT(std::fabs(*di(p, t).elongazione), 20);
            break;
        case TipoEvento::CongiunzioneConVenere:
        case TipoEvento::CongiunzioneConLaLuna: {
            const Corpo altro = e.tipo == TipoEvento::CongiunzioneConVenere ? Corpo::Venere : Corpo::Luna;
            const auto d = [&](double s) { return giro(di(p, s).ascensioneRetta - di(altro, s).ascensioneRetta); };
            EXPECT_LT(d(t + PRIMA) * d(t + DOPO), 0) << t;
            EXPECT_NEAR(*e.separazione, posizioni::Separazione(di(p, t).vettore, di(altro, t).vettore), 0.01);
            break;
        }
        case TipoEvento::Perielio:
        case TipoEvento::Afelio: {
            const bool perielio = e.tipo == TipoEvento::Perielio;
            const double qui = di(p, t).distanzaDalSole;
            for (double s : {t - 1.0, t + 1.0}) {
                EXPECT_EQ(qui < di(p, s).distanzaDalSole, perielio) << t;
            }
            break;
        }
        case TipoEvento::Transito: // on the Sun's disc
            EXPECT_LT(std::fabs(*di(p, t).elongazione), 0.3) << t;
            break;
        }
    }
}

TEST(Almanacco, OnlyTheKindsAskedForAndThatApply) {
    const double da = 2460310.5;
    const Corpo mercurio[] = {Corpo::Mercurio};
    const TipoEvento splendore[] = {TipoEvento::MassimoSplendore, TipoEvento::CongiunzioneConVenere};
    // Mercury's greatest brilliancy is not an event of the almanac; its conjunctions with
    // Venus are.
    const auto eventi = cielo::Eventi(da, da + 365, mercurio, splendore);
    ASSERT_FALSE(eventi.empty());
    for (const auto& e : eventi) {
        EXPECT_EQ(e.tipo, TipoEvento::CongiunzioneConVenere);
        EXPECT_EQ(e.pianeta, Corpo::Mercurio);
    }
    const Corpo venere[] = {Corpo::Venere};
    const TipoEvento conVenere[] = {TipoEvento::CongiunzioneConVenere};
    EXPECT_TRUE(cielo::Eventi(da, da + 365, venere, conVenere).empty());
}

TEST(Almanacco, RefusesASpanBeyondThePrecisePositions) {
    EXPECT_THROW(cielo::Eventi(posizioni::GIORNO_GIULIANO_MASSIMO - 10,
                               posizioni::GIORNO_GIULIANO_MASSIMO + 10, PIANETI, cielo::TIPI_EVENTO),
                 posizioni::FuoriIntervallo);
    EXPECT_THROW(cielo::Eventi(NAN, 2460310.5, PIANETI, cielo::TIPI_EVENTO), posizioni::FuoriIntervallo);
    // Up to the span's last day the events are found.
    EXPECT_FALSE(cielo::Eventi(posizioni::GIORNO_GIULIANO_MASSIMO - 200,
                               posizioni::GIORNO_GIULIANO_MASSIMO, PIANETI, cielo::TIPI_EVENTO)
                     .empty());
}

} // namespace
