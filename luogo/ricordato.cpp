#include "luogo/luogo.h"

#include <QSettings>

#include <cmath>

namespace luogo {

std::optional<LuogoNominato> LuogoRicordato() {
    const QSettings impostazioni(ORGANIZZAZIONE, APPLICAZIONE);
    bool latitudineLetta = false;
    bool longitudineLetta = false;
    const double latitudine = impostazioni.value(CHIAVE_LATITUDINE).toDouble(&latitudineLetta);
    const double longitudine = impostazioni.value(CHIAVE_LONGITUDINE).toDouble(&longitudineLetta);
    if (!latitudineLetta || !longitudineLetta || !(std::fabs(latitudine) <= LATITUDINE_MASSIMA) ||
        !(std::fabs(longitudine) <= LONGITUDINE_MASSIMA)) {
        return std::nullopt;
    }
    return LuogoNominato{impostazioni.value(CHIAVE_NOME).toString(),
                         {latitudine, longitudine},
                         impostazioni.value(CHIAVE_FUSO).toString().toUtf8()};
}

bool RicordaLuogo(const LuogoNominato& luogo) {
    QSettings impostazioni(ORGANIZZAZIONE, APPLICAZIONE);
    impostazioni.setValue(CHIAVE_NOME, luogo.nome);
    impostazioni.setValue(CHIAVE_LATITUDINE, luogo.luogo.latitudine);
    impostazioni.setValue(CHIAVE_LONGITUDINE, luogo.luogo.longitudine);
    impostazioni.setValue(CHIAVE_FUSO, QString::fromUtf8(luogo.fuso));
    impostazioni.sync();
    return impostazioni.status() == QSettings::NoError;
}

} // namespace luogo
