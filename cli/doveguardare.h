// effemeridi --dove-guardare: the apparitions window's horizon picture of a twilight (or of
// a moment asked for), drawn by the same code (grafici/doveguardare.h) offscreen into a PNG
// or SVG file.
#pragma once

#include "cli/effemeridi.h"

#include <string>

namespace cli {

// DoveGuardareFile
// Given: the place and zone, the local date, which twilight, the file (.png or .svg) and
//        the moment asked for, if any (then the picture is at that moment).
// Returns: an empty text, or the reason in Italian why no file was written: no such civil
//          twilight that date ("nessuna fine del crepuscolo civile la sera del …"), a date
//          beyond the precise positions, a file that cannot be written. Needs no display.
// Throws astro::ErroreCalcolo for a date beyond the sky layer's range.
std::string DoveGuardareFile(const RichiestaDoveGuardare& richiesta);

} // namespace cli
