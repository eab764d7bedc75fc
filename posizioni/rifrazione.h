// Atmospheric refraction near the ground, for the standard atmosphere of the almanacs:
// 10 degrees Celsius and 1010 hPa.
#pragma once

namespace posizioni {

// RifrazioneStandard
// Given: a geometric (airless) altitude, degrees.
// Returns: the refraction to add to it for the apparent altitude, degrees, by Saemundsson's
//          formula (Sky & Telescope 72, 70, 1986; Meeus, Astronomical Algorithms, 16.4):
//          R = 1.02' / tan(h + 10.3 / (h + 5.11)), for 10 C and 1010 hPa. Below -1 degree,
//          where no body is seen, it keeps its value at -1 degree, so that the apparent
//          altitude still rises with the geometric one.
double RifrazioneStandard(double altezzaGeometrica);

} // namespace posizioni
