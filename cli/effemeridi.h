// The command line of effemeridi, apart from the process: arguments in, texts out.
#pragma once

#include "astro/calendario.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr int ESITO_OK = 0;
inline constexpr int ESITO_ERRORE_CALCOLO = 1;
inline constexpr int ESITO_ERRORE_USO = 2;

// Draws the window's two picture boxes for the five texts into a PNG file, at a scale of
// 1 to 4 pixels a pixel of the window; false if the file could not be written. The program
// supplies it (FigurePng), since it needs the windows' drawing and Qt Gui.
using ScriviFigure =
    std::function<bool(const astro::DataOra& data, const std::string& file, int scala)>;

// Runs effemeridi on its arguments (without the program name), writing results to out and
// messages to err, numbers with the given regional decimal separator, pictures for --png
// with figure (without it --png is a usage error). Returns the exit code.
int Effemeridi(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err,
               std::string_view separatore, const ScriviFigure& figure = nullptr);

} // namespace cli
