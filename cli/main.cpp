// effemeridi: start-up. The decimal separator follows the user's regional format; --png
// draws with the windows' own drawing, --grafico with the apparitions window's charts.
#include "cli/effemeridi.h"
#include "cli/figure.h"
#include "cli/grafico.h"

#include <QLocale>

#include <iostream>

int main(int argc, char* argv[]) {
    const std::vector<std::string> argomenti(argv + 1, argv + argc);
    const std::string separatore = QLocale::system().decimalPoint().toStdString();
    return cli::Effemeridi(argomenti, std::cout, std::cerr, separatore, cli::FigurePng,
                           cli::GraficoApparizioni);
}
