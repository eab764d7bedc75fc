// The disc of Mercury or Venus as in a small telescope: the lit part shaped by the phase,
// on the side of the Sun; near inferior conjunction the Sun's limb and the planet as a
// black disc; the date caption at the top-left corner.
#pragma once

#include "astro/calendario.h"
#include "ui/superficiedisegno.h"

#include <string>
#include <string_view>

namespace ui {

enum class Pianeta { Mercurio, Venere };

// What the drawing is made of, as the panel holds it when the disc is drawn.
struct DatiDisegno {
    std::string fase;    // the phase box's text, in the regional format
    std::string parola;  // the visibility box's text: "Sera" or "Mattina"
    double d2;           // angular diameter 0.1 day after the entered moment, arc-seconds
    double k1;           // phase at the entered moment, unrounded
    double psi;          // elongation at the entered moment, degrees, unrounded
    astro::DataOra data; // the five boxes' texts, printed as they stand
};

// Given: the planet and the phase f read from the panel (0 to 1).
// Returns: the phase drawn, snapped away from one half so that the terminator's aspect
//          1 / (1 - 2f) never divides by zero: Mercury 0.48 < f <= 0.5 becomes 0.48;
//          Venus 0.46 <= f <= 0.5 becomes 0.51, then 0.42 < f < 0.46 becomes 0.42.
double FaseDisegnata(Pianeta pianeta, double f);

// Draws the planet on a 200 x 200 unit surface, the planet's centre at (100, 100) and one
// arc-second two units (the radius in units is the diameter in arc-seconds): scale and
// clear, then the gibbous or crescent figure lit on the right for "Sera" and on the left
// for "Mattina", then, for a phase k1 below 0.01, the Sun's disc 7200 units a degree of
// elongation away on the lit side and the planet as a black disc, then the caption
// "G/M/A  TU=O:M". The phase text is read in the given decimal separator.
void DisegnaPianeta(SuperficieDisegno& superficie, Pianeta pianeta, const DatiDisegno& dati,
                    std::string_view separatore);

} // namespace ui
