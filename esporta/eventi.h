// The greatest elongations and conjunctions found by the window's search, as the writers
// read them and name them as observers do.
#pragma once

#include "astro/calendario.h"
#include "astro/procedura.h"
#include "esporta/pianeti.h"
#include "search/ricerca.h"

#include <string_view>

namespace esporta {

// The event as observers tell them apart: east or west of the Sun for a greatest
// elongation (by the evening or morning word), inferior or superior for a conjunction (by
// the phase: the planet turns its night side to us between the Sun and the Earth).
enum class TipoEvento { ElongazioneEst, ElongazioneOvest, Inferiore, Superiore };

struct EventoTrovato {
    Pianeta pianeta;
    ricerca::Evento cercato;
    bool trovato;                            // false: none within the search's horizon
    astro::DataOra data;                     // the day found, or the last day computed
    int giorni;                              // day steps from the first search's start to that day
    double giornoGiuliano;                   // the moment of data, Julian Day (UT)
    astro::OsservazionePianeta osservazione; // the planet on that day
};

// Phase below which a conjunction is the inferior one.
inline constexpr double FASE_CONGIUNZIONE_INFERIORE = 0.5;

// The kind of a found event.
TipoEvento Tipo(const EventoTrovato& e);

// Key of the event for CSV and JSON: "massima-elongazione-est", "massima-elongazione-ovest",
// "congiunzione-inferiore", "congiunzione-superiore"; for one not found, the key of what
// was sought: "massima-elongazione" or "congiunzione".
std::string_view ChiaveEvento(const EventoTrovato& e);

// The event in words: "massima elongazione est (sera)", "congiunzione inferiore"...; for one
// not found, what was sought: "massima elongazione" or "congiunzione".
std::string_view DescrizioneEvento(const EventoTrovato& e);

// The last day on which a search of the planet can find its event, in day steps from its
// start: two fewer than the last index of its table.
int Orizzonte(const Pianeta& pianeta);

} // namespace esporta
