// The five texts of a moment as one line, "G/M/A O:M", for test expectations and messages.
#pragma once

#include "astro/calendario.h"

#include <string>

inline std::string Mostra(const astro::DataOra& d) {
    return d.giorno + "/" + d.mese + "/" + d.anno + " " + d.ore + ":" + d.minuti;
}
