// effemeridi --png: Mercury's and Venus's picture boxes, drawn by the windows' own drawing
// (no window, no display needed), saved side by side as one PNG.
#pragma once

#include "astro/calendario.h"

#include <QImage>

#include <string>

namespace cli {

// Given: the five texts of the date and time entry and the scale (device pixels a pixel
//        of the window, 1 to 4).
// Returns: Mercury's picture box on the left and Venus's on the right, each as the window
//          shows it after Calcola on those texts, 400 x 200 pixels times the scale; a null
//          image for a moment outside the model's range. Needs a QGuiApplication (FigurePng
//          makes one if there is none).
QImage FigureFinestra(const astro::DataOra& data, int scala = 1);

// Writes FigureFinestra(data, scala) to the file as PNG, whole or not at all (scrittura/).
// Returns: an empty text, or the reason in Italian why the file was left as it was.
std::string FigurePng(const astro::DataOra& data, const std::string& file, int scala);

} // namespace cli
