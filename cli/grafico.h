// effemeridi --grafico: the apparitions charts of the window, drawn by the same code
// (grafici/) offscreen into a PNG or SVG file.
#pragma once

#include "cli/effemeridi.h"

#include <string>

namespace cli {

// GraficoApparizioni
// Given: what to draw and the file (.png or .svg, either case).
// Returns: an empty text, or the reason in Italian why no file was written. Needs no
//          display; makes a QApplication on the offscreen platform when there is none.
// Throws astro::ErroreCalcolo for dates beyond the model's range.
std::string GraficoApparizioni(const RichiestaGrafico& richiesta);

} // namespace cli
