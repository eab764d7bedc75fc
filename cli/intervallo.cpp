#include "cli/intervallo.h"

#include "astro/errore.h"
#include "cli/tabella.h"
#include "luogo/luogo.h"
#include "posizioni/intervallo.h"

#include <QDateTime>

namespace cli {

double InizioPreciso(const astro::DataOra& inizio) {
    try {
        return astro::IstanteImmesso(Normalizza(inizio));
    } catch (const astro::ErroreCalcolo&) {
        throw posizioni::FuoriIntervallo();
    }
}

std::vector<posizioni::Corpo> CorpiDi(const std::vector<esporta::Pianeta>& pianeti) {
    std::vector<posizioni::Corpo> corpi;
    for (const esporta::Pianeta& p : pianeti) {
        corpi.push_back(cielo::CorpoPreciso(cielo::CorpoDi(p.celeste)));
    }
    return corpi;
}

posizioni::Osservatore OsservatoreDi(const esporta::Osservatorio& osservatorio) {
    return {osservatorio.luogo.latitudine, osservatorio.luogo.longitudine,
            osservatorio.luogo.quota};
}

luogo::Orologio OrologioDi(double da, double a, const QTimeZone& fuso) {
    const auto data = [&fuso](double jd) { return luogo::Momento(jd).toTimeZone(fuso).date(); };
    return luogo::Orologio(fuso, data(da), data(a));
}

} // namespace cli
