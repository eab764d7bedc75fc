// The ephemeris table: both planets at moments a day, an hour or a minute apart, stepped
// as the window's step buttons step the five date and time boxes.
#pragma once

#include "astro/calendario.h"
#include "astro/procedura.h"
#include "esporta/tabella.h"

#include <vector>

namespace cli {

enum class Passo { Giorno, Ora, Minuto };

// The moment of the five texts (read leniently) written back as the step buttons write
// it: whole numbers, carried into range, the minute rounded to a whole minute.
// Throws astro::ErroreCalcolo outside the calendar's range.
astro::DataOra Normalizza(const astro::DataOra& data);

// One press of the window's step button: the box of the step raised by one, the day
// lowered by one, then GiornoSuccessivo. Given normalised texts, returns the texts one
// day, hour or minute later. Throws astro::ErroreCalcolo outside the calendar's range.
astro::DataOra Avanza(const astro::DataOra& data, Passo passo);

// Given: the start texts (any, read leniently), the step and the number of rows (>= 1).
// Returns: the rows from the normalised start on, each one step after the one before.
// Throws astro::ErroreCalcolo when a row falls outside the model's range.
std::vector<esporta::RigaTabella> Tabella(const astro::DataOra& inizio, Passo passo, int righe);

} // namespace cli
