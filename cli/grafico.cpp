#include "cli/grafico.h"

#include "cli/senza_schermo.h"
#include "grafici/immagine.h"

#include <QApplication>

namespace cli {

std::string GraficoApparizioni(const RichiestaGrafico& r) {
    // The charts are graphics widgets: they need the widgets' application.
    const SenzaSchermo<QApplication> qt;
    const cielo::Luogo& luogo = r.osservatorio.luogo;
    const grafici::Richiesta richiesta{
        {QString(), luogo, r.osservatorio.fuso.id()}, r.primo, r.giorni, r.altezzaMinima};
    return grafici::SalvaGrafici(grafici::CalcolaDati(richiesta), QString::fromStdString(r.file))
        .toStdString();
}

} // namespace cli
