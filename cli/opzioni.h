// The command line of effemeridi read into a request: what to compute, from when, and in
// which format; or the one-line reason why it cannot be read.
#pragma once

#include "astro/calendario.h"
#include "cli/pianeti.h"
#include "cli/tabella.h"
#include "search/ricerca.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class Modo {
    Pannelli, // the eight panel texts, one a line (no options)
    Tabella,  // rows a step apart
    Ricerca,  // the next events of one or both planets
    Aiuto,    // --help
    Versione, // --version
};

enum class Formato { Testo, Csv, Json };

// Most rows of a table, and most events of a search chain (each may cost 600 days).
inline constexpr int MASSIMO_RIGHE = 100000;
inline constexpr int MASSIMO_EVENTI = 10000;

struct Richiesta {
    Modo modo = Modo::Pannelli;
    astro::DataOra inizio; // the five texts as typed
    int righe = 1;         // rows of the table, or events per planet
    Passo passo = Passo::Giorno;
    ricerca::Evento evento = ricerca::Evento::MassimaElongazione;
    std::vector<Pianeta> pianeti{PIANETI.begin(), PIANETI.end()}; // searched, in order
    Formato formato = Formato::Testo;
    std::optional<std::string> png; // with the panel texts: the picture boxes into this file
};

// Either a request or the reason, in Italian, why the arguments make none.
struct EsitoOpzioni {
    std::optional<Richiesta> richiesta;
    std::string errore;
};

// Given: the arguments without the program's name. Options may come before, between or
// after the five texts; "--" ends the options; a text such as -5 or -.5 is a number.
// Returns: the request, or the usage error. In table and search mode each of the five
// texts must be a number with the full stop (a number too large for the calendar passes,
// and the computation refuses it); without options any text is read as the window does.
EsitoOpzioni LeggiOpzioni(const std::vector<std::string>& argomenti);

} // namespace cli
