#include "cli/visibilita.h"

#include "luogo/luogo.h"

namespace cli {

std::vector<cielo::Strumento> Strumenti(const esporta::SceltaCondizioni& scelta) {
    if (scelta.strumento) {
        return {*scelta.strumento};
    }
    return {cielo::OcchioNudo(), cielo::Binocolo()};
}

esporta::Visibilita CalcolaVisibilita(const astro::DataOra& inizio, int quanti,
                                      const esporta::Osservatorio& osservatorio,
                                      const std::vector<esporta::Pianeta>& pianeti,
                                      const esporta::SceltaCondizioni& scelta) {
    const QDate primo = PrimaData(inizio, osservatorio.fuso);
    auto strumenti = Strumenti(scelta);
    auto giorni = cielo::GiorniVisibili(
        osservatorio.luogo, luogo::GiorniLocali(primo, quanti, osservatorio.fuso),
        esporta::CondizioniDi(scelta, osservatorio.luogo.quota), strumenti);
    return {std::move(giorni), std::move(strumenti), pianeti,
            luogo::Orologio(osservatorio.fuso, primo, primo.addDays(quanti - 1))};
}

esporta::ElencoApparizioni CalcolaApparizioni(const astro::DataOra& inizio, int quanti,
                                              const esporta::Osservatorio& osservatorio,
                                              const std::vector<esporta::Pianeta>& pianeti,
                                              esporta::Criterio criterio, double altezzaMinima,
                                              const esporta::SceltaCondizioni& scelta) {
    esporta::ElencoApparizioni elenco{criterio, std::nullopt, altezzaMinima, {}, {}};
    if (criterio == esporta::Criterio::Altezza) {
        elenco.apparizioni = Apparizioni(inizio, quanti, osservatorio, pianeti, altezzaMinima);
        elenco.margini.resize(elenco.apparizioni.size());
        return elenco;
    }
    elenco.strumento = scelta.strumento.value_or(cielo::OcchioNudo());
    const QDate primo = PrimaData(inizio, osservatorio.fuso);
    const auto giorni = cielo::GiorniVisibili(
        osservatorio.luogo, luogo::GiorniLocali(primo, quanti, osservatorio.fuso),
        esporta::CondizioniDi(scelta, osservatorio.luogo.quota), {*elenco.strumento});
    for (const esporta::Pianeta& p : pianeti) {
        for (const auto& a : cielo::ApparizioniVisibili(giorni, p.celeste)) {
            elenco.apparizioni.push_back(a.apparizione);
            elenco.margini.push_back(a.margineMigliore);
        }
    }
    return elenco;
}

} // namespace cli
