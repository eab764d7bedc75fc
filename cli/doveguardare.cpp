#include "cli/doveguardare.h"

#include "cli/senza_schermo.h"
#include "grafici/doveguardare.h"
#include "luogo/orologio.h"
#include "posizioni/intervallo.h"

#include <QGuiApplication>

namespace cli {

std::string DoveGuardareFile(const RichiestaDoveGuardare& r) {
    // Fonts need a platform.
    const SenzaSchermo<QGuiApplication> qt;
    const luogo::LuogoNominato luogo{QString(), r.osservatorio.luogo, r.osservatorio.fuso.id()};
    try {
        const QString file = QString::fromStdString(r.file);
        if (r.momento) {
            // The moment asked for: the morning's before local noon, the evening's after.
            const bool mattina = luogo::AlMinuto(*r.momento, r.osservatorio.fuso).ora.hour() < 12;
            grafici::CieloDelCrepuscolo cielo = grafici::CieloAlMomento(
                luogo, r.data, mattina ? grafici::Crepuscolo::Mattina : grafici::Crepuscolo::Sera,
                *r.momento);
            cielo.momentoScelto = true;
            return grafici::SalvaDoveGuardare(cielo, file).toStdString();
        }
        const grafici::EsitoCrepuscolo esito = grafici::CieloDelGiorno(
            luogo, r.data, r.mattina ? grafici::Crepuscolo::Mattina : grafici::Crepuscolo::Sera);
        if (!esito.cielo) {
            return esito.errore.toStdString();
        }
        return grafici::SalvaDoveGuardare(*esito.cielo, file).toStdString();
    } catch (const posizioni::FuoriIntervallo& e) {
        return e.what();
    }
}

} // namespace cli
