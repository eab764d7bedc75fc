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
    bool quotaLetta = false;
    double quota = impostazioni.value(CHIAVE_QUOTA).toDouble(&quotaLetta);
    if (!quotaLetta || !(quota >= QUOTA_MINIMA && quota <= QUOTA_MASSIMA)) {
        quota = 0;
    }
    return LuogoNominato{impostazioni.value(CHIAVE_NOME).toString(),
                         {latitudine, longitudine, quota},
                         impostazioni.value(CHIAVE_FUSO).toString().toUtf8()};
}

bool RicordaLuogo(const LuogoNominato& luogo) {
    QSettings impostazioni(ORGANIZZAZIONE, APPLICAZIONE);
    impostazioni.setValue(CHIAVE_NOME, luogo.nome);
    impostazioni.setValue(CHIAVE_LATITUDINE, luogo.luogo.latitudine);
    impostazioni.setValue(CHIAVE_LONGITUDINE, luogo.luogo.longitudine);
    impostazioni.setValue(CHIAVE_FUSO, QString::fromUtf8(luogo.fuso));
    impostazioni.setValue(CHIAVE_QUOTA, luogo.luogo.quota);
    impostazioni.sync();
    return impostazioni.status() == QSettings::NoError;
}

} // namespace luogo
