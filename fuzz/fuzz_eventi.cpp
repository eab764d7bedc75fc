// Fuzz target: the almanac over a random span of 3 to 60 days anywhere in 1000-3000. The
// list is sorted, inside the span and without an event found twice; each event satisfies
// its definition on the exact places (posizioni::Istante) a little either side of its
// instant: a zero crossing changes sign there, a maximum or minimum is one.
#include "cielo/almanacco.h"
#include "fuzz/testi_fuzz.h"
#include "posizioni/intervallo.h"
#include "posizioni/istante.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using cielo::TipoEvento;
using posizioni::Corpo;

// Either side of the instant, days: wide enough that the sampled sky's interpolation (0.1"
// for the planets, a few arc-seconds for the Moon) cannot hide the sign change or the
// extremum, narrow enough that no other event of the kind lies within.
constexpr double ATTRAVERSAMENTO = 0.02; // a zero crossing: half an hour
constexpr double ESTREMO = 0.5;          // a turning point: half a day
constexpr double GIORNI_MINIMI = 3;
constexpr double GIORNI_MASSIMI = 60;

double Giro(double gradi) {
    return std::remainder(gradi, 360.0);
}

// The quantity an event's definition is about, at a moment (UT), on the exact places.
double Grandezza(TipoEvento tipo, Corpo pianeta, double t) {
    const posizioni::Istante istante(t);
    const posizioni::Posizione p = istante.Di(pianeta);
    switch (tipo) {
    case TipoEvento::MassimaElongazioneEst:
    case TipoEvento::MassimaElongazioneOvest:
        return std::fabs(*p.elongazione);
    case TipoEvento::CongiunzioneInferiore:
    case TipoEvento::CongiunzioneSuperiore:
        return Giro(p.longitudine - istante.Di(Corpo::Sole).longitudine);
    case TipoEvento::StazionarioInizioRetrogrado:
    case TipoEvento::StazionarioFineRetrogrado:
        return p.longitudine;
    case TipoEvento::MassimoSplendore:
        return *p.magnitudine;
    case TipoEvento::Dicotomia:
        return *p.angoloDiFase - 90;
    case TipoEvento::Perielio:
    case TipoEvento::Afelio:
        return p.distanzaDalSole;
    case TipoEvento::CongiunzioneConVenere:
        return std::sin((p.ascensioneRetta - istante.Di(Corpo::Venere).ascensioneRetta) *
                        std::numbers::pi / 180);
    case TipoEvento::CongiunzioneConLaLuna:
        return std::sin((p.ascensioneRetta - istante.Di(Corpo::Luna).ascensioneRetta) *
                        std::numbers::pi / 180);
    case TipoEvento::Transito:
        return posizioni::Separazione(p.vettore, istante.Di(Corpo::Sole).vettore);
    }
    return 0;
}

// +1 for a maximum, -1 for a minimum, 0 for a zero crossing.
int Verso(TipoEvento tipo) {
    switch (tipo) {
    case TipoEvento::MassimaElongazioneEst:
    case TipoEvento::MassimaElongazioneOvest:
    case TipoEvento::StazionarioInizioRetrogrado:
    case TipoEvento::Afelio:
        return 1;
    case TipoEvento::MassimoSplendore:
    case TipoEvento::StazionarioFineRetrogrado:
    case TipoEvento::Perielio:
    case TipoEvento::Transito:
        return -1;
    default:
        return 0;
    }
}

void VerificaDefinizione(const cielo::Evento& e, const std::string& contesto) {
    const int verso = Verso(e.tipo);
    const double delta = verso == 0 ? ATTRAVERSAMENTO : ESTREMO;
    const double prima = Grandezza(e.tipo, e.pianeta, e.istante - delta);
    const double qui = Grandezza(e.tipo, e.pianeta, e.istante);
    const double dopo = Grandezza(e.tipo, e.pianeta, e.istante + delta);
    const std::string dettaglio = contesto + " evento " + std::string(cielo::NomeEvento(e.tipo)) +
                                  " a " + std::to_string(e.istante) + ": " +
                                  std::to_string(prima) + " " + std::to_string(qui) + " " +
                                  std::to_string(dopo);
    if (verso == 0) {
        fuzz::Verifica((prima < 0) != (dopo < 0), "lo zero cambia segno attorno all'istante",
                       dettaglio);
        return;
    }
    // The longitude of a station measured from its value at the instant, which does not wrap.
    const bool longitudine = e.tipo == TipoEvento::StazionarioInizioRetrogrado ||
                             e.tipo == TipoEvento::StazionarioFineRetrogrado;
    const double a = longitudine ? Giro(prima - qui) : prima - qui;
    const double b = longitudine ? Giro(dopo - qui) : dopo - qui;
    fuzz::Verifica(verso * a < 0 && verso * b < 0, "l'estremo è un estremo", dettaglio);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    FuzzedDataProvider fdp(dati, n);
    // A day inside the span's ends, for the checks either side of an event near them.
    const double da = fdp.ConsumeFloatingPointInRange(posizioni::GIORNO_GIULIANO_MINIMO + 1,
                                                      posizioni::GIORNO_GIULIANO_MASSIMO -
                                                          GIORNI_MASSIMI - 1);
    const double a = da + fdp.ConsumeFloatingPointInRange(GIORNI_MINIMI, GIORNI_MASSIMI);
    std::vector<Corpo> pianeti;
    switch (fdp.ConsumeIntegralInRange(0, 2)) {
    case 0:
        pianeti = {Corpo::Mercurio};
        break;
    case 1:
        pianeti = {Corpo::Venere};
        break;
    default:
        pianeti = {Corpo::Mercurio, Corpo::Venere};
    }
    const std::string contesto = "da " + std::to_string(da) + " a " + std::to_string(a) +
                                 " pianeti " + std::to_string(pianeti.size());
    const auto eventi = cielo::Eventi(da, a, pianeti, cielo::TIPI_EVENTO);
    for (std::size_t i = 0; i < eventi.size(); ++i) {
        const cielo::Evento& e = eventi[i];
        fuzz::Verifica(e.istante >= da && e.istante < a, "l'evento cade nell'intervallo",
                       contesto + " a " + std::to_string(e.istante));
        if (i > 0) {
            fuzz::Verifica(eventi[i - 1].istante <= e.istante, "in ordine di tempo", contesto);
        }
        // No event of a planet and kind comes twice within a day.
        for (std::size_t j = 0; j < i; ++j) {
            fuzz::Verifica(!(eventi[j].pianeta == e.pianeta && eventi[j].tipo == e.tipo &&
                             e.istante - eventi[j].istante < 1),
                           "nessun evento trovato due volte",
                           contesto + " " + std::string(cielo::NomeEvento(e.tipo)) + " a " +
                               std::to_string(e.istante));
        }
        VerificaDefinizione(e, contesto);
    }
    return 0;
}
