#include "cli/almanacco.h"

#include "cli/intervallo.h"
#include "luogo/luogo.h"
#include "posizioni/intervallo.h"

#include <algorithm>
#include <utility>

namespace cli {

namespace {

// The first and last visibilities of the planets whose window opens in [da, a).
std::vector<cielo::EventoVisibilita> Visibilita(double da, double a,
                                                const std::vector<posizioni::Corpo>& pianeti,
                                                const QTimeZone& fuso,
                                                const RichiestaVisibilita& richiesta) {
    // The local dates around the span, within the precise positions' range.
    const auto data = [&](double giornoGiuliano) {
        const double entro = std::clamp(giornoGiuliano, posizioni::GIORNO_GIULIANO_MINIMO + 1,
                                        posizioni::GIORNO_GIULIANO_MASSIMO - 1);
        return luogo::Momento(entro).toTimeZone(fuso).date();
    };
    const QDate primo = data(da - GIORNI_ATTORNO_VISIBILITA);
    const QDate ultimo = data(a + GIORNI_ATTORNO_VISIBILITA);
    auto condizioni = esporta::CondizioniDi(richiesta.condizioni, richiesta.luogo.quota);
    condizioni.strumento = richiesta.condizioni.strumento.value_or(cielo::OcchioNudo());
    std::vector<cielo::EventoVisibilita> eventi;
    for (const auto& e : cielo::EventiVisibilita(
             richiesta.luogo,
             luogo::GiorniLocali(primo, static_cast<int>(primo.daysTo(ultimo)) + 1, fuso),
             condizioni)) {
        const auto corpo = e.pianeta == cielo::Pianeta::Mercurio ? posizioni::Corpo::Mercurio
                                                                 : posizioni::Corpo::Venere;
        const bool chiesto =
            std::find(pianeti.begin(), pianeti.end(), corpo) != pianeti.end() &&
            std::find(richiesta.tipi.begin(), richiesta.tipi.end(), e.tipo) != richiesta.tipi.end();
        if (chiesto && e.finestra.inizio >= da && e.finestra.inizio < a) {
            eventi.push_back(e);
        }
    }
    std::stable_sort(eventi.begin(), eventi.end(), [](const auto& x, const auto& y) {
        return x.finestra.inizio < y.finestra.inizio;
    });
    return eventi;
}

} // namespace

esporta::Almanacco CalcolaAlmanacco(const astro::DataOra& inizio, int giorni,
                                    const std::vector<posizioni::Corpo>& pianeti,
                                    const std::vector<cielo::TipoEvento>& tipi,
                                    const QTimeZone& fuso, std::optional<std::string> luogo,
                                    const std::optional<RichiestaVisibilita>& visibilita) {
    const double da = InizioPreciso(inizio);
    const double a = da + giorni;
    auto eventi = cielo::Eventi(da, a, pianeti, tipi);
    esporta::Almanacco almanacco{std::move(eventi), OrologioDi(da, a, fuso), std::move(luogo),
                                 std::nullopt};
    if (visibilita) {
        almanacco.visibilita = Visibilita(da, a, pianeti, fuso, *visibilita);
    }
    return almanacco;
}

} // namespace cli
