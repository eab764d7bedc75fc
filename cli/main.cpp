// effemeridi: start-up. The decimal separator follows the user's regional format; --png
// draws with the windows' own drawing, --grafico with the apparitions window's charts or,
// with --transiti, the transit's picture; --dove-guardare with the window's horizon picture.
#include "cli/effemeridi.h"
#include "cli/doveguardare.h"
#include "cli/figure.h"
#include "cli/grafico.h"
#include "cli/grafico_transito.h"

#include <QLocale>

#include <iostream>

int main(int argc, char* argv[]) {
    const std::vector<std::string> argomenti(argv + 1, argv + argc);
    const std::string separatore = QLocale::system().decimalPoint().toStdString();
    return cli::Effemeridi(argomenti, std::cout, std::cerr, separatore, cli::FigurePng,
                           cli::GraficoApparizioni, cli::GraficoTransito, cli::DoveGuardareFile);
}
