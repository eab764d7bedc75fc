#include "cli/transiti.h"

#include "cli/intervallo.h"

namespace cli {

namespace {

constexpr double GIORNI_ANNO = 365.2425;

} // namespace

Transiti CalcolaTransiti(const astro::DataOra& inizio, int anni,
                         const std::vector<Pianeta>& pianeti, const Osservatorio& osservatorio) {
    const double da = InizioPreciso(inizio);
    const double a = da + anni * GIORNI_ANNO;
    const posizioni::Osservatore osservatore = OsservatoreDi(osservatorio);
    std::vector<TransitoCalcolato> calcolati;
    for (const cielo::Transito& t : cielo::Transiti(da, a, CorpiDi(pianeti))) {
        calcolati.push_back({t, cielo::DalLuogo(t, osservatore)});
    }
    return {calcolati, osservatorio, OrologioDi(da, a, osservatorio.fuso)};
}

std::optional<double> Durata(const cielo::Circostanze& c) {
    if (!c.istanti[cielo::PRIMO] || !c.istanti[cielo::QUARTO]) {
        return std::nullopt;
    }
    return (*c.istanti[cielo::QUARTO] - *c.istanti[cielo::PRIMO]) * 1440;
}

} // namespace cli
