// effemeridi --transiti --grafico: the picture of the first transit found, drawn by the
// window's own drawing (grafici/transito.h) offscreen into a PNG or SVG file.
#pragma once

#include "cli/effemeridi.h"

#include <string>

namespace cli {

// GraficoTransito
// Given: the transit, the place and zone, and the file (.png or .svg, either case).
// Returns: an empty text, or the reason in Italian why no file was written. Needs no
//          display; makes a QGuiApplication on the offscreen platform when there is none.
std::string GraficoTransito(const RichiestaTransito& richiesta);

} // namespace cli
