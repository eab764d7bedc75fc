/*
 * Computes the --posizioni rows. The moments are built by stepping from the normalised start, and
 * the span is checked at both ends. One tabulated Earth then serves every moment. For each moment,
 * a posizioni::Istante gives each body's geocentric place. With an observer it also gives the
 * topocentric place and, for Mercury and Venus, the limiting magnitude under the chosen
 * conditions. A zone, if given, adds a clock from the zone's date of the first moment to that of
 * the last.
 */
#include "cli/posizioni.h"

#include "astro/errore.h"
#include "cielo/scena.h"
#include "luogo/luogo.h"
#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"
#include "posizioni/terra.h"

namespace cli {

namespace {

// The moments of the request, normalised and stepped; a moment beyond the calendar's range
// is refused as the precise span refuses one beyond 1000-3000.
std::vector<astro::DataOra> Istanti(const astro::DataOra& inizio, Passo passo, int istanti) {
    std::vector<astro::DataOra> date;
    date.reserve(static_cast<std::size_t>(istanti));
    // Going past the calendar's range throws astro::ErroreCalcolo; it is rethrown as
    // FuoriIntervallo, so callers see one exception for both limits.
    try {
        date.push_back(Normalizza(inizio));
        for (int n = 1; n < istanti; ++n) {
            // Each moment is stepped from the one before it, as the table does: three daily
            // moments from 10 March 12:00 are 10, 11 and 12 March at 12:00.
            date.push_back(Avanza(date.back(), passo));
        }
    } catch (const astro::ErroreCalcolo&) {
        throw posizioni::FuoriIntervallo();
    }
    return date;
}

// The zone's date of a moment, Julian Day (UT).
QDate DataNelFuso(double giornoGiuliano, const QTimeZone& fuso) {
    return luogo::Momento(giornoGiuliano).toTimeZone(fuso).date();
}

} // namespace

esporta::Posizioni CalcolaPosizioni(const astro::DataOra& inizio, Passo passo, int istanti,
                                    const std::vector<posizioni::Corpo>& corpi,
                                    const std::optional<posizioni::Osservatore>& osservatore,
                                    const std::optional<QTimeZone>& fuso,
                                    const esporta::SceltaCondizioni& condizioni) {
    const auto date = Istanti(inizio, passo, istanti);
    // The second field records whether the rows carry topocentric places.
    esporta::Posizioni risultato{{}, osservatore.has_value(), std::nullopt};
    // Rows run body by body within each moment: three moments and four bodies give twelve rows,
    // the first moment's four first.
    risultato.righe.reserve(date.size() * corpi.size());
    // The Earth tabulated once over the moments asked (within 0.06" of the exact places, at
    // a fraction of their cost), after the span is checked at both ends.
    const double primo = astro::IstanteImmesso(date.front());
    const double ultimo = astro::IstanteImmesso(date.back());
    // The moments only move forward, so checking the first and the last covers every moment
    // between them, before the table is built.
    posizioni::VerificaIntervallo(primo);
    posizioni::VerificaIntervallo(ultimo);
    const posizioni::TerraTabulata terra(posizioni::TempoTerrestre(primo),
                                         posizioni::TempoTerrestre(ultimo));
    for (const auto& data : date) {
        const double giornoGiuliano = astro::IstanteImmesso(data);
        const posizioni::Istante istante(giornoGiuliano, terra);
        for (const auto corpo : corpi) {
            esporta::RigaPosizione riga{data, giornoGiuliano, istante.Di(corpo), std::nullopt,
                                        std::nullopt};
            if (osservatore) {
                // The topocentric place is derived from the geocentric one just computed, so it
                // must come after istante.Di.
                riga.topocentrica = istante.DalLuogo(riga.posizione, *osservatore);
                if (corpo == posizioni::Corpo::Mercurio || corpo == posizioni::Corpo::Venere) {
                    // Only the two planets get a limiting magnitude; the Sun and Moon rows keep
                    // none. The observer's height also sets the conditions.
                    const cielo::Luogo luogo{osservatore->latitudine, osservatore->longitudine,
                                             osservatore->quota};
                    riga.magnitudineLimite = cielo::MagnitudineLimiteAlPianeta(
                        corpo == posizioni::Corpo::Mercurio ? cielo::Pianeta::Mercurio
                                                            : cielo::Pianeta::Venere,
                        luogo, giornoGiuliano, esporta::CondizioniDi(condizioni, luogo.quota));
                }
            }
            risultato.righe.push_back(std::move(riga));
        }
    }
    if (fuso) {
        // The clock runs over the zone's dates of the first and last moments, which may differ
        // from their UT dates.
        risultato.orologio.emplace(*fuso, DataNelFuso(astro::IstanteImmesso(date.front()), *fuso),
                                   DataNelFuso(astro::IstanteImmesso(date.back()), *fuso));
    }
    return risultato;
}

} // namespace cli
