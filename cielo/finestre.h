// When a planet can be seen from a place, evening by evening and morning by morning: the
// visibility model (visibilita.h) along the planet's and the Sun's paths of each local
// date, for the naked eye or an instrument; and, for the naked eye, the apparitions as the
// eye sees them, their first and last visibility paired by the conjunctions.
#pragma once

#include "cielo/apparizioni.h"
#include "cielo/giorno.h"
#include "cielo/visibilita.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace cielo {

// The span of one evening or one morning in which the planet can be seen.
struct FinestraVisibilita {
    double inizio;        // first moment visible, Julian Day (UT)
    double fine;          // last moment visible
    double migliore;      // the moment of the largest margin
    Orizzontali posizione; // the planet's geometric altitude and azimuth at that moment
    double margine;       // limiting magnitude less the planet's, magnitudes, then
    double magnitudine;   // the planet's (Mallama & Hilton) that evening or morning

    double Minuti() const { return (fine - inizio) * 1440; }
};

// A planet at its upper culmination in daylight: whether it can be seen there.
struct CulminazioneDiGiorno {
    double momento;       // Julian Day (UT)
    Orizzontali posizione; // the planet's
    double altezzaSole;   // degrees
    double margine;       // magnitudes; >= 0: it can be seen
};

// A planet on a date through one instrument.
struct VisibilitaPianeta {
    std::optional<FinestraVisibilita> sera;    // after sunset, before the Sun's lowest point
    std::optional<FinestraVisibilita> mattina; // after the Sun's lowest point, before sunrise
    // The upper culmination when the Sun then stands above ALTEZZA_SOLE_DI_GIORNO.
    std::optional<CulminazioneDiGiorno> culminazione;
};

inline constexpr double ALTEZZA_SOLE_DI_GIORNO = 10; // degrees: the Sun well up

// A local date: its record and, for each instrument asked, each planet (by Pianeta).
struct GiornoVisibile {
    GiornoCielo cielo;
    std::vector<std::array<VisibilitaPianeta, 2>> strumenti;
    bool conNotte; // the Sun sets (or does not rise): an evening or a morning to look in

    const VisibilitaPianeta& Di(Pianeta p, std::size_t strumento = 0) const {
        return strumenti[strumento][static_cast<int>(p)];
    }
};

// GiorniVisibili
// Given: the place, the local dates with their noons (consecutive, in order), the air and
//        the eye (the instrument in `condizioni` is not used) and the instruments.
// Returns: one record per date with each planet's windows through each instrument, in the
//          order given. A window is looked for from sunset (or, where the Sun does not
//          rise, its upper transit) to the Sun's lower culmination, and from there to
//          sunrise; every three minutes, its ends refined to a quarter of a minute.
// Throws posizioni::FuoriIntervallo for a noon outside 1000-3000.
std::vector<GiornoVisibile> GiorniVisibili(const Luogo& luogo, const std::vector<GiornoLocale>& giorni,
                                           const Condizioni& condizioni,
                                           const std::vector<Strumento>& strumenti);

enum class TipoVisibilita { PrimaSerale, UltimaSerale, PrimaMattutina, UltimaMattutina };

inline constexpr TipoVisibilita TIPI_VISIBILITA[] = {
    TipoVisibilita::PrimaSerale, TipoVisibilita::UltimaSerale, TipoVisibilita::PrimaMattutina,
    TipoVisibilita::UltimaMattutina};

// The kind's name in the tables and files: "prima-visibilita-serale", ...
std::string_view NomeVisibilita(TipoVisibilita tipo);
// Given: a name. Returns: its kind; none for a name that is not one.
std::optional<TipoVisibilita> VisibilitaDaNome(std::string_view nome);

// A first or last visibility: the date and that evening's or morning's window.
struct EventoVisibilita {
    Pianeta pianeta;
    TipoVisibilita tipo;
    DataLocale data;
    FinestraVisibilita finestra;
};

// An apparition as the eye sees it: the dates between two conjunctions on which the planet
// is seen in the evening (or in the morning), however many dates in between it is not
// (the Moon's light, a hazy season).
struct ApparizioneVisibile {
    Apparizione apparizione; // dal, al; migliore: the date of the largest margin, with the
                             // altitude at that best moment; the rest as the 5 degree rule's
    std::size_t primo, ultimo; // the dates' indices
    double margineMigliore;
    bool conPrima;  // a conjunction before it lies within the dates: dal is its first date
    bool conUltima; // and one after it: al is its last date
};

// ApparizioniVisibili
// Given: the records of consecutive dates, a planet and the instrument's index.
// Returns: its apparitions in order of their first date: between two dates on which its
//          noon elongation changes sign (a conjunction), those seen in the evening and
//          those seen in the morning, each apart.
std::vector<ApparizioneVisibile> ApparizioniVisibili(const std::vector<GiornoVisibile>& giorni,
                                                     Pianeta pianeta, std::size_t strumento = 0);

// EventiVisibilita
// Given: the records and a planet. Returns: the first and last visibilities of its
//        apparitions through the instrument, those whose conjunction lies within the dates,
//        in time order.
std::vector<EventoVisibilita> EventiVisibilita(const std::vector<GiornoVisibile>& giorni,
                                               Pianeta pianeta, std::size_t strumento = 0);

// EventiVisibilita
// Given: the place, the local dates with their noons (consecutive, in order) and the
//        observing conditions with the instrument.
// Returns: both planets' first and last visibilities through it, in time order: those
//          EventiVisibilita finds in GiorniVisibili's records, for a fraction of the work.
//          Each evening and morning is looked at only until the planet is seen there
//          (first at the moment it was seen the date before), and the windows are made
//          whole only on the dates where being seen, or the side of the Sun, changes from a
//          neighbouring date: the only dates a first or last visibility can fall on.
// Throws posizioni::FuoriIntervallo for a noon outside 1000-3000.
std::vector<EventoVisibilita> EventiVisibilita(const Luogo& luogo,
                                               const std::vector<GiornoLocale>& giorni,
                                               const Condizioni& condizioni);

} // namespace cielo
