#include "cli/almanacco.h"

#include "cli/intervallo.h"

#include <utility>

namespace cli {

Almanacco CalcolaAlmanacco(const astro::DataOra& inizio, int giorni,
                           const std::vector<posizioni::Corpo>& pianeti,
                           const std::vector<cielo::TipoEvento>& tipi, const QTimeZone& fuso,
                           std::optional<std::string> luogo) {
    const double da = InizioPreciso(inizio);
    const double a = da + giorni;
    auto eventi = cielo::Eventi(da, a, pianeti, tipi);
    return {std::move(eventi), OrologioDi(da, a, fuso), std::move(luogo)};
}

} // namespace cli
