#include "cli/grafico_transito.h"

#include "cli/senza_schermo.h"
#include "grafici/transito.h"

#include <QGuiApplication>

namespace cli {

std::string GraficoTransito(const RichiestaTransito& r) {
    // Text on a picture needs the fonts of a GUI application.
    const SenzaSchermo<QGuiApplication> qt;
    const grafici::DatiTransito dati =
        grafici::CalcolaTransito(r.transito, r.osservatorio.luogo, r.osservatorio.fuso);
    return grafici::SalvaTransito(dati, false, QString::fromStdString(r.file)).toStdString();
}

} // namespace cli
