#include "cli/transiti.h"

#include "cli/intervallo.h"
#include "cli/tabella.h"

#include <string>

namespace cli {

Transiti CalcolaTransiti(const astro::DataOra& inizio, int anni,
                         const std::vector<Pianeta>& pianeti,
                         const std::optional<Osservatorio>& osservatorio) {
    // The span ends on the same date and time so many calendar years later: from 1 January
    // 1601 over 1399 years, on 1 January 3000, the last day the precise positions reach.
    const double da = InizioPreciso(inizio);
    astro::DataOra fine = Normalizza(inizio);
    fine.anno = std::to_string(std::stol(fine.anno) + anni);
    const double a = InizioPreciso(fine);
    std::vector<TransitoCalcolato> calcolati;
    for (const cielo::Transito& t : cielo::Transiti(da, a, CorpiDi(pianeti))) {
        calcolati.push_back({t, osservatorio ? std::optional(cielo::DalLuogo(
                                                   t, OsservatoreDi(*osservatorio)))
                                             : std::nullopt});
    }
    return {calcolati, osservatorio,
            OrologioDi(da, a, osservatorio ? osservatorio->fuso : QTimeZone::utc())};
}

std::optional<double> Durata(const cielo::Circostanze& c) {
    if (!c.istanti[cielo::PRIMO] || !c.istanti[cielo::QUARTO]) {
        return std::nullopt;
    }
    return (*c.istanti[cielo::QUARTO] - *c.istanti[cielo::PRIMO]) * 1440;
}

} // namespace cli
