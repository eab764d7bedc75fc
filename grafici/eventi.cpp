#include "grafici/eventi.h"

#include "grafici/stile.h"

namespace grafici {

namespace {

constexpr double MS_GIORNO = 86400000.0;

// The local midnight that opens a date, Julian Day (UT).
double MezzanotteLocale(QDate data, const QTimeZone& fuso) {
    return luogo::GiornoGiuliano(QDateTime(data, QTime(0, 0), fuso));
}

} // namespace

EventiIntervallo CalcolaEventi(const luogo::LuogoNominato& luogo, QDate primo, QDate ultimo) {
    const QTimeZone fuso(luogo.fuso);
    const double da = MezzanotteLocale(primo, fuso);
    const double a = MezzanotteLocale(ultimo.addDays(1), fuso);
    const posizioni::Corpo pianeti[] = {posizioni::Corpo::Mercurio, posizioni::Corpo::Venere};
    const posizioni::Osservatore osservatore{luogo.luogo.latitudine, luogo.luogo.longitudine,
                                             luogo.luogo.quota};
    return {cielo::Eventi(da, a, pianeti, cielo::TIPI_EVENTO),
            cielo::Occultazioni(da, a, pianeti, osservatore)};
}

double IstanteOccultazione(const cielo::Occultazione& occultazione) {
    return *occultazione.istanti[cielo::MASSIMO];
}

cielo::Pianeta PianetaDi(posizioni::Corpo corpo) {
    return corpo == posizioni::Corpo::Mercurio ? cielo::Pianeta::Mercurio
                                               : cielo::Pianeta::Venere;
}

double AscissaIstante(double giornoGiuliano, const QTimeZone& fuso) {
    const QDateTime locale = luogo::Momento(giornoGiuliano).toTimeZone(fuso);
    return Ascissa(locale.date()) + locale.time().msecsSinceStartOfDay() - MS_GIORNO / 2;
}

} // namespace grafici
