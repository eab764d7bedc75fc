#include "cli/eventi.h"

namespace cli {

std::vector<esporta::EventoTrovato> CercaEventi(const esporta::Pianeta& pianeta,
                                                ricerca::Evento cercato,
                                                const astro::DataOra& inizio, int quanti) {
    // The planet as the window computes it each day; the last call is on the day found.
    astro::OsservazionePianeta ultima{};
    double ultimoJD = 0;
    const ricerca::Calcolo calcola = [&](const astro::DataOra& data) {
        ultimoJD = astro::IstanteImmesso(data);
        ultima = astro::OsservaPianeta(*pianeta.elementi, ultimoJD);
        return ultima.primo.psi;
    };
    const ricerca::Ridisegno nessunRidisegno = [] {};

    std::vector<esporta::EventoTrovato> eventi;
    astro::DataOra data = inizio;
    int giorni = 0;
    for (int n = 0; n < quanti; ++n) {
        const auto esito =
            ricerca::CercaEvento(cercato, pianeta.ultimoIndice, data, calcola, nessunRidisegno);
        giorni += esito.giorni;
        data = esito.data;
        eventi.push_back({pianeta, cercato, esito.trovato, data, giorni, ultimoJD, ultima});
        if (!esito.trovato) {
            break;
        }
    }
    return eventi;
}

} // namespace cli
