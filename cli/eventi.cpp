#include "cli/eventi.h"

namespace cli {

namespace {

struct Nomi {
    std::string_view chiave;
    std::string_view descrizione;
};

Nomi NomiEvento(const EventoTrovato& e) {
    if (!e.trovato) {
        return e.cercato == ricerca::Evento::MassimaElongazione
                   ? Nomi{"massima-elongazione", "massima elongazione"}
                   : Nomi{"congiunzione", "congiunzione"};
    }
    switch (Tipo(e)) {
    case TipoEvento::ElongazioneEst:
        return {"massima-elongazione-est", "massima elongazione est (sera)"};
    case TipoEvento::ElongazioneOvest:
        return {"massima-elongazione-ovest", "massima elongazione ovest (mattina)"};
    case TipoEvento::Inferiore:
        return {"congiunzione-inferiore", "congiunzione inferiore"};
    case TipoEvento::Superiore:
        return {"congiunzione-superiore", "congiunzione superiore"};
    }
    return {};
}

} // namespace

std::vector<EventoTrovato> CercaEventi(const Pianeta& pianeta, ricerca::Evento cercato,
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

    std::vector<EventoTrovato> eventi;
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

TipoEvento Tipo(const EventoTrovato& e) {
    if (e.cercato == ricerca::Evento::MassimaElongazione) {
        return e.osservazione.sera ? TipoEvento::ElongazioneEst : TipoEvento::ElongazioneOvest;
    }
    return e.osservazione.primo.k < FASE_CONGIUNZIONE_INFERIORE ? TipoEvento::Inferiore
                                                                : TipoEvento::Superiore;
}

std::string_view ChiaveEvento(const EventoTrovato& e) {
    return NomiEvento(e).chiave;
}

std::string_view DescrizioneEvento(const EventoTrovato& e) {
    return NomiEvento(e).descrizione;
}

int Orizzonte(const Pianeta& pianeta) {
    return pianeta.ultimoIndice - 2;
}

} // namespace cli
