#include "cli/doveguardare.h"

#include "cli/senza_schermo.h"
#include "grafici/doveguardare.h"
#include "posizioni/intervallo.h"

#include <QGuiApplication>

namespace cli {

std::string DoveGuardareFile(const RichiestaDoveGuardare& r) {
    // Fonts need a platform.
    const SenzaSchermo<QGuiApplication> qt;
    const luogo::LuogoNominato luogo{QString(), r.osservatorio.luogo, r.osservatorio.fuso.id()};
    try {
        const grafici::EsitoCrepuscolo esito = grafici::CieloDelGiorno(
            luogo, r.data, r.mattina ? grafici::Crepuscolo::Mattina : grafici::Crepuscolo::Sera);
        if (!esito.cielo) {
            return esito.errore.toStdString();
        }
        return grafici::SalvaDoveGuardare(*esito.cielo, QString::fromStdString(r.file))
            .toStdString();
    } catch (const posizioni::FuoriIntervallo& e) {
        return e.what();
    }
}

} // namespace cli
