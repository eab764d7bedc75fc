// A row of the ephemeris table as the writers read it: the moment as the window's boxes
// show it and both planets computed there.
#pragma once

#include "astro/calendario.h"
#include "astro/procedura.h"

namespace esporta {

struct RigaTabella {
    astro::DataOra data;   // five texts of whole numbers, normalised
    double giornoGiuliano; // the entered moment of those texts, Julian Day (UT)
    astro::OsservazionePianeta mercurio;
    astro::OsservazionePianeta venere;
};

} // namespace esporta
