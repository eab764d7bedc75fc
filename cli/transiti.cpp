#include "cli/transiti.h"

#include "astro/errore.h"
#include "luogo/luogo.h"
#include "posizioni/intervallo.h"

#include <QDateTime>

#include <cmath>

namespace cli {

namespace {

constexpr double GIORNI_ANNO = 365.2425;

// The zone's date of a moment (Julian Day, UT).
QDate DataDelFuso(double giornoGiuliano, const QTimeZone& fuso) {
    return luogo::Momento(giornoGiuliano).toTimeZone(fuso).date();
}

} // namespace

posizioni::Corpo CorpoDi(const Pianeta& pianeta) {
    return pianeta.celeste == cielo::Pianeta::Mercurio ? posizioni::Corpo::Mercurio
                                                       : posizioni::Corpo::Venere;
}

Transiti CalcolaTransiti(const astro::DataOra& inizio, int anni, const std::vector<Pianeta>& pianeti,
                         const Osservatorio& osservatorio) {
    const double da = astro::IstanteImmesso(inizio);
    if (!std::isfinite(da)) {
        throw astro::ErroreCalcolo();
    }
    const double a = da + anni * GIORNI_ANNO;
    std::vector<posizioni::Corpo> corpi;
    for (const Pianeta& p : pianeti) {
        corpi.push_back(CorpoDi(p));
    }
    const posizioni::Osservatore osservatore{osservatorio.luogo.latitudine,
                                             osservatorio.luogo.longitudine,
                                             osservatorio.luogo.quota};
    std::vector<TransitoCalcolato> calcolati;
    for (const cielo::Transito& t : cielo::Transiti(da, a, corpi)) {
        calcolati.push_back({t, cielo::DalLuogo(t, osservatore)});
    }
    return {calcolati, osservatorio,
            luogo::Orologio(osservatorio.fuso, DataDelFuso(da, osservatorio.fuso),
                            DataDelFuso(a, osservatorio.fuso))};
}

std::optional<double> Durata(const cielo::Circostanze& c) {
    if (!c.istanti[cielo::PRIMO] || !c.istanti[cielo::QUARTO]) {
        return std::nullopt;
    }
    return (*c.istanti[cielo::QUARTO] - *c.istanti[cielo::PRIMO]) * 1440;
}

} // namespace cli
