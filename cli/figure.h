// The two picture boxes of the window, Mercury's and Venus's, drawn by the window itself
// (offscreen, no display needed) and saved side by side as one PNG.
#pragma once

#include "astro/calendario.h"

#include <QImage>

#include <string>

namespace cli {

// Given: the five texts of the date and time entry.
// Returns: Mercury's picture box on the left and Venus's on the right, each exactly as the
//          window shows it after Calcola on those texts; a null image if the window
//          refused the texts. Needs a QApplication (FigurePng makes one if there is none).
QImage FigureFinestra(const astro::DataOra& data);

// Writes FigureFinestra(data) to the file as PNG. Returns false if it could not.
bool FigurePng(const astro::DataOra& data, const std::string& file);

} // namespace cli
