#include "cli/transiti.h"

#include "cli/intervallo.h"
#include "cli/tabella.h"

#include <string>

namespace cli {

esporta::Transiti CalcolaTransiti(const astro::DataOra& inizio, int anni,
                                  const std::vector<esporta::Pianeta>& pianeti,
                                  const std::optional<esporta::Osservatorio>& osservatorio) {
    // The span ends on the same date and time so many calendar years later: from 1 January
    // 1601 over 1399 years, on 1 January 3000, the last day the precise positions reach.
    const double da = InizioPreciso(inizio);
    astro::DataOra fine = Normalizza(inizio);
    fine.anno = std::to_string(std::stol(fine.anno) + anni);
    const double a = InizioPreciso(fine);
    std::vector<esporta::TransitoCalcolato> calcolati;
    for (const cielo::Transito& t : cielo::Transiti(da, a, CorpiDi(pianeti))) {
        calcolati.push_back({t, osservatorio ? std::optional(cielo::DalLuogo(
                                                   t, OsservatoreDi(*osservatorio)))
                                             : std::nullopt});
    }
    return {calcolati, osservatorio,
            OrologioDi(da, a, osservatorio ? osservatorio->fuso : QTimeZone::utc())};
}

} // namespace cli
