// The almanac's events as calendar entries: an Italian title and a description with the
// figures, the local time and the place.
#pragma once

#include "esporta/almanacco.h"
#include "esporta/formato_ics.h"

#include <string>
#include <vector>

namespace esporta {

// A figure as an Italian reader writes it: decimal comma, the minus sign (U+2212), and a
// plus sign when asked: "−4,7", "+18,2".
std::string CifraItaliana(double x, int decimali, bool segno = false);

// Given: an event. Returns: its Italian title, e.g. "Venere al massimo splendore (−4,7)".
std::string TitoloEvento(const cielo::Evento& evento);

// Given: the almanac. Returns: one entry per event, its identifier made of the event's
//        name, the planet and the UT date (an event of one kind comes at most once a day);
//        a first or last visibility spans its window, from its start to its end, with the
//        best moment, where to look and the margin in its description (its identifier of
//        the local date).
std::vector<VoceCalendario> VociAlmanacco(const Almanacco& almanacco);

} // namespace esporta
