// The almanac of Mercury and Venus: every event observers plan by, each found to the
// second by its own searcher over the shared bracketing and refinement (cielo/radici.h),
// on the precise apparent places (posizioni/). Instants are UT; the places are computed
// in TT by the same Delta T.
#pragma once

#include "posizioni/corpi.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cielo {

enum class TipoEvento {
    MassimaElongazioneEst,      // greatest angular distance from the Sun, planet east of it
    MassimaElongazioneOvest,    // the same, west of it
    CongiunzioneInferiore,      // equal apparent ecliptic longitude, planet nearer than the Sun
    CongiunzioneSuperiore,      // the same, planet beyond the Sun
    StazionarioInizioRetrogrado, // the longitude's rate zero, turning from direct to retrograde
    StazionarioFineRetrogrado,   // the same, from retrograde back to direct
    MassimoSplendore,           // Venus: least magnitude, at an elongation over 20 degrees
    Dicotomia,                  // phase angle 90 degrees
    Perielio,                   // least heliocentric distance
    Afelio,                     // greatest heliocentric distance
    CongiunzioneConVenere,      // Mercury: equal apparent right ascension with Venus
    CongiunzioneConLaLuna,      // equal apparent right ascension with the Moon
    Transito,                   // the greatest transit across the Sun (cielo/transiti.h)
};

inline constexpr TipoEvento TIPI_EVENTO[] = {
    TipoEvento::MassimaElongazioneEst,       TipoEvento::MassimaElongazioneOvest,
    TipoEvento::CongiunzioneInferiore,       TipoEvento::CongiunzioneSuperiore,
    TipoEvento::StazionarioInizioRetrogrado, TipoEvento::StazionarioFineRetrogrado,
    TipoEvento::MassimoSplendore,            TipoEvento::Dicotomia,
    TipoEvento::Perielio,                    TipoEvento::Afelio,
    TipoEvento::CongiunzioneConVenere,       TipoEvento::CongiunzioneConLaLuna,
    TipoEvento::Transito,
};

// The event's name in the tables and files: "massima-elongazione-est", ...
std::string_view NomeEvento(TipoEvento tipo);
// Given: a name. Returns: its type; none for a name that is not an event's.
std::optional<TipoEvento> TipoDaNome(std::string_view nome);

struct Evento {
    posizioni::Corpo pianeta; // Mercurio or Venere
    TipoEvento tipo;
    double istante;           // Julian Day, UT
    // The planet at that instant (geocentric apparent):
    double elongazione;       // degrees, positive east
    double magnitudine;
    double fase;              // illuminated fraction
    double diametro;          // arc-seconds
    // Degrees: from the Sun's centre (conjunctions with the Sun), from Venus or the Moon
    // (conjunctions with them); none for the other events.
    std::optional<double> separazione;
    // The apparent ecliptic longitude of date, degrees: the stations only.
    std::optional<double> longitudine;
};

// Eventi
// Given: the span [da, a) (Julian Days, UT; within 1000-3000), the planets and the types
//        wanted (a type that does not apply to a planet, Venus's conjunction with Venus or
//        Mercury's greatest brilliancy, is skipped).
// Returns: the events in the span, sorted by instant. Throws posizioni::FuoriIntervallo
//          when the span leaves 1000-3000.
std::vector<Evento> Eventi(double da, double a, std::span<const posizioni::Corpo> pianeti,
                           std::span<const TipoEvento> tipi);

} // namespace cielo
