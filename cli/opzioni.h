// The command line of effemeridi read into a request: what to compute, from when, and in
// which format; or the one-line reason why it cannot be read.
#pragma once

#include "astro/calendario.h"
#include "cielo/almanacco.h"
#include "cielo/apparizioni.h"
#include "cielo/coordinate.h"
#include "cielo/finestre.h"
#include "cli/tabella.h"
#include "esporta/condizioni.h"
#include "esporta/pianeti.h"
#include "luogo/luogo.h"
#include "posizioni/corpi.h"
#include "search/ricerca.h"

#include <QTime>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Modo {
    Eventi,       // --eventi: the almanac of Mercury and Venus over a span of days
    Pannelli,     // the eight panel texts, one a line (no options)
    Tabella,      // rows a step apart
    Ricerca,      // the next events of one or both planets
    Osserva,      // --osserva: the sky of local dates from a place
    Apparizioni,  // --apparizioni: the evening and morning apparitions from a place
    Visibilita,   // --visibilita: each local date's windows of visibility from a place
    Grafico,      // --grafico alone: the apparitions charts from a place, into a file
    Posizioni,    // --posizioni: the precise places of the Sun, the Moon and the planets
    Transiti,     // --transiti: the transits of Mercury and Venus over a span of years
    Occultazioni, // --occultazioni: the Moon's occultations of the planets from a place
    DoveGuardare, // --dove-guardare: the horizon at a local date's twilight, into a file
    Aiuto,        // --help
    Versione,     // --version
};

enum class Formato { Testo, Csv, Json, Ics };

// Most rows of a table, and most events of a search chain (each may cost 600 days).
inline constexpr int MASSIMO_RIGHE = 100000;
inline constexpr int MASSIMO_EVENTI = 10000;
// Most local dates of --osserva, --apparizioni and --visibilita (a hundred years), and the
// default of --giorni (a year; one date for --visibilita).
inline constexpr int MASSIMO_GIORNI = 36500;
inline constexpr int GIORNI_APPARIZIONI = 365;
inline constexpr int GIORNI_VISIBILITA = 1;
// Default and most years of --transiti.
inline constexpr int ANNI_TRANSITI = 100;
inline constexpr int MASSIMO_ANNI_TRANSITI = 2000;
// Largest --scala of the --png picture.
inline constexpr int MASSIMA_SCALA = 4;
// Bounds of the height in --luogo LAT,LON,QUOTA: the place's, as the window's.
using luogo::QUOTA_MASSIMA;
using luogo::QUOTA_MINIMA;
// Bounds of --strumento telescopio:APERTURA_MM,INGRANDIMENTI, of --atmosfera
// HPA,GRADI_C,UMIDITA_PERCENTO (the pressure at the place: from above the highest summits,
// 300 hPa, to the deepest lowlands' highest, 1100) and of --eta.
inline constexpr double APERTURA_MINIMA = 10, APERTURA_MASSIMA = 2000;
inline constexpr double INGRANDIMENTI_MINIMI = 1, INGRANDIMENTI_MASSIMI = 1000;
inline constexpr double PRESSIONE_MINIMA = 300, PRESSIONE_MASSIMA = 1100;
inline constexpr double TEMPERATURA_MINIMA = -60, TEMPERATURA_MASSIMA = 60;
inline constexpr double ETA_MINIMA = 1, ETA_MASSIMA = 120;

struct Richiesta {
    Modo modo = Modo::Pannelli;
    astro::DataOra inizio; // the five texts as typed
    int righe = 1;         // rows of the table, events per planet, or local dates observed
    Passo passo = Passo::Giorno;
    ricerca::Evento evento = ricerca::Evento::MassimaElongazione;
    std::vector<esporta::Pianeta> pianeti{esporta::PIANETI.begin(),
                                          esporta::PIANETI.end()}; // searched, in order;
                                                                   // or their apparitions
    Formato formato = Formato::Testo;
    std::vector<cielo::TipoEvento> tipi{std::begin(cielo::TIPI_EVENTO),
                                        std::end(cielo::TIPI_EVENTO)}; // --tipo, for --eventi
    // --eventi: the first and last visibilities asked (from a place); none, none computed.
    std::vector<cielo::TipoVisibilita> tipiVisibilita;
    std::optional<std::string> png; // with the panel texts: the picture boxes into this file
    int scala = 1;                  // --scala: the picture's pixels a pixel of the window, 1 to 4
    std::optional<cielo::Luogo> luogo; // --luogo, degrees, north and east positive, and
                                       // the height, metres (0 when not given)
    std::optional<std::string> fuso;   // --fuso, an IANA name as typed, checked when used
    int giorni = GIORNI_APPARIZIONI;   // --giorni: local dates searched for apparitions
    double altezzaMinima = cielo::ALTEZZA_MINIMA; // --altezza-minima, degrees
    std::optional<std::string> grafico; // --grafico: the charts into this .png or .svg file
    std::optional<std::string> doveGuardare; // --dove-guardare: the horizon into this file
    bool mattina = false; // --mattina: the morning's twilight for --dove-guardare
                                        // (with --transiti: the first transit's picture)
    std::optional<QTime> ora; // --ora: the local time of --dove-guardare's picture
    int anni = ANNI_TRANSITI;           // --transiti: the years searched
    std::optional<int> promemoria; // --promemoria: a calendar's reminder, minutes before
    // --posizioni: the bodies of each moment, in order (--corpo, or all four).
    std::vector<posizioni::Corpo> corpi{posizioni::CORPI.begin(), posizioni::CORPI.end()};
    esporta::SceltaCondizioni condizioni;                       // --strumento, --atmosfera, --eta
    esporta::Criterio criterio = esporta::Criterio::Visibilita; // --criterio, for --apparizioni
};

// The modes that observe from a place, in a time zone (--luogo and --fuso).
constexpr bool DalLuogo(Modo modo) {
    return modo == Modo::Osserva || modo == Modo::Apparizioni || modo == Modo::Visibilita ||
           modo == Modo::Grafico || modo == Modo::Transiti || modo == Modo::Occultazioni ||
           modo == Modo::DoveGuardare;
}

// Either a request or the reason, in Italian, why the arguments make none.
struct EsitoOpzioni {
    std::optional<Richiesta> richiesta;
    std::string errore;
};

// Given: the arguments without the program's name. Options may come before, between or
// after the five texts; "--" ends the options; a text such as -5 or -.5 is a number.
// Returns: the request, or the usage error. With any option each of the five texts must be
// a number with the full stop (a number too large for the calendar passes, and the
// computation refuses it); without options any text is read as the window does. The
// place and the zone are read here; whether the zone exists is for the caller to check.
EsitoOpzioni LeggiOpzioni(const std::vector<std::string>& argomenti);

// ParoleAmmesse
// Given: an option's name, "--passo".
// Returns: the words its value may be, from the tables the reading above accepts, in their
//          order ("giorno", "ora", "minuto"); for --tipo each name its comma list may hold;
//          for --strumento the words, "telescopio:" before its numbers.
//          Empty for an option whose value is free (a number, a place, a zone, a file) or
//          that takes none. The shell's completion offers these words.
std::vector<std::string_view> ParoleAmmesse(std::string_view opzione);

} // namespace cli
