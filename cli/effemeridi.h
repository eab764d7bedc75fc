// The command line of effemeridi, apart from the process: arguments in, texts out.
#pragma once

#include "astro/calendario.h"
#include "cielo/transiti.h"
#include "cli/osserva.h"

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
// 1 to 4 pixels a pixel of the window; returns an empty text, or the reason in Italian why
// no file was written. The program supplies it (FigurePng), since it needs the windows'
// drawing and Qt Gui.
using ScriviFigure =
    std::function<std::string(const astro::DataOra& data, const std::string& file, int scala)>;

// What --grafico draws: the apparitions charts of `giorni` local dates from `primo`, seen
// from the place in its zone, with the threshold altitude in degrees, into `file`.
struct RichiestaGrafico {
    esporta::Osservatorio osservatorio;
    QDate primo;
    int giorni;
    double altezzaMinima;
    std::string file;
};

// Draws the charts of --grafico; returns an empty text, or the reason in Italian why no
// file was written. The program supplies it (GraficoApparizioni): it needs Qt Charts.
using ScriviGrafico = std::function<std::string(const RichiestaGrafico& richiesta)>;

// What --transiti --grafico draws: the transit seen from the place, into `file`.
struct RichiestaTransito {
    cielo::Transito transito;
    esporta::Osservatorio osservatorio;
    std::string file;
};

// Draws the picture of a transit; returns an empty text, or the reason in Italian why no
// file was written. The program supplies it (GraficoTransito): it needs Qt Gui.
using ScriviTransito = std::function<std::string(const RichiestaTransito& richiesta)>;

// What --dove-guardare draws: the horizon from the place at the end of the evening's civil
// twilight of the local date (at the start of the morning's with `mattina`), into `file`.
struct RichiestaDoveGuardare {
    esporta::Osservatorio osservatorio;
    QDate data;
    bool mattina;
    std::string file;
    std::optional<double> momento; // --ora's moment that date (Julian Day, UT), else the twilight
};

// Draws the horizon of --dove-guardare; returns an empty text, or the reason in Italian why
// no file was written (no such twilight that day, a file that cannot be written). The
// program supplies it (DoveGuardareFile): it needs Qt Gui.
using ScriviDoveGuardare = std::function<std::string(const RichiestaDoveGuardare& richiesta)>;

// Runs effemeridi on its arguments (without the program name), writing results to out and
// messages to err, numbers with the given regional decimal separator, pictures for --png
// with figure, charts for --grafico with grafico and a transit's picture for --transiti
// --grafico with transito (without them those options are usage errors). Returns the exit
// code: 1 also when out would not take every result (checked once, after flushing it at the
// end).
int Effemeridi(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err,
               std::string_view separatore, const ScriviFigure& figure = nullptr,
               const ScriviGrafico& grafico = nullptr,
               const ScriviTransito& transito = nullptr,
               const ScriviDoveGuardare& doveGuardare = nullptr);

} // namespace cli
