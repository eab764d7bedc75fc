/*
 * Classifies and names the events found by the search. NomiEvento pairs each kind with its CSV and
 * JSON key and its words. ChiaveEvento and DescrizioneEvento each read one half of that same pair,
 * so key and description always agree.
 */
#include "esporta/eventi.h"

namespace esporta {

namespace {

struct Nomi {
    std::string_view chiave;
    std::string_view descrizione;
};

Nomi NomiEvento(const EventoTrovato& e) {
    // An event not found is named only by what was sought, without reading its observation to pick
    // a side or kind.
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
    // Reached only for a value outside the four kinds; both views are then empty.
    return {};
}

} // namespace

TipoEvento Tipo(const EventoTrovato& e) {
    if (e.cercato == ricerca::Evento::MassimaElongazione) {
        // The evening flag decides the side: evening gives east, morning gives west.
        return e.osservazione.sera ? TipoEvento::ElongazioneEst : TipoEvento::ElongazioneOvest;
    }
    // Phase k below 0.5 means inferior: for example, k = 0.02 gives Inferiore and k = 0.98 gives
    // Superiore.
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
    // For example, a table whose last index is 400 gives a horizon of 398 day steps.
    return pianeta.ultimoIndice - 2;
}

} // namespace esporta
