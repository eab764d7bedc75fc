#include "grafici/dati.h"

#include "posizioni/intervallo.h"

#include <algorithm>

namespace grafici {

QDate DatiApparizioni::Data(std::size_t i) const {
    return luogo::DataQt(giorni.at(i).data);
}

std::optional<std::size_t> DatiApparizioni::Indice(QDate data) const {
    // A date that the zone skips altogether has no record: search, do not count.
    const cielo::DataLocale cercata = luogo::DataLocale(data);
    const auto trovato = std::lower_bound(
        giorni.begin(), giorni.end(), cercata,
        [](const cielo::GiornoCielo& g, const cielo::DataLocale& d) { return g.data < d; });
    if (trovato == giorni.end() || trovato->data != cercata) {
        return std::nullopt;
    }
    return std::size_t(trovato - giorni.begin());
}

DatiApparizioni CalcolaDati(const Richiesta& richiesta) {
    DatiApparizioni dati{richiesta, {}, {}, {}, std::nullopt};
    const QTimeZone fuso(richiesta.luogo.fuso);
    dati.giorni = cielo::Giorni(richiesta.luogo.luogo,
                                luogo::GiorniLocali(richiesta.primo, richiesta.giorni, fuso));
    for (const cielo::Pianeta p : cielo::PIANETI) {
        const auto apparizioni = cielo::Apparizioni(dati.giorni, p, richiesta.altezzaMinima);
        dati.apparizioni.insert(dati.apparizioni.end(), apparizioni.begin(), apparizioni.end());
        const auto estremi = cielo::Estremi(dati.giorni, p);
        dati.estremi.insert(dati.estremi.end(), estremi.begin(), estremi.end());
    }
    if (!dati.giorni.empty()) {
        try {
            dati.almanacco =
                CalcolaEventi(richiesta.luogo, dati.Data(0), dati.Data(dati.giorni.size() - 1));
        } catch (const posizioni::FuoriIntervallo&) {
            // The charts reach further than the precise positions: no events there.
        }
    }
    return dati;
}

} // namespace grafici
