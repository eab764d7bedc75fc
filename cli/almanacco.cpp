#include "cli/almanacco.h"

#include "astro/errore.h"
#include "cli/tabella.h"
#include "luogo/luogo.h"
#include "posizioni/intervallo.h"

#include <utility>

namespace cli {

Almanacco CalcolaAlmanacco(const astro::DataOra& inizio, int giorni,
                           const std::vector<posizioni::Corpo>& pianeti,
                           const std::vector<cielo::TipoEvento>& tipi, const QTimeZone& fuso,
                           std::optional<std::string> luogo) {
    double da = 0;
    try {
        da = astro::IstanteImmesso(Normalizza(inizio));
    } catch (const astro::ErroreCalcolo&) {
        throw posizioni::FuoriIntervallo();
    }
    const double a = da + giorni;
    auto eventi = cielo::Eventi(da, a, pianeti, tipi);
    const auto data = [&fuso](double jd) { return luogo::Momento(jd).toTimeZone(fuso).date(); };
    return {std::move(eventi), luogo::Orologio(fuso, data(da), data(a)), std::move(luogo)};
}

} // namespace cli
