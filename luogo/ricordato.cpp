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
    const double quota = NumeroRicordato(CHIAVE_QUOTA, QUOTA_MINIMA, QUOTA_MASSIMA).value_or(0);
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

std::optional<double> NumeroRicordato(const char* chiave, double minimo, double massimo) {
    const QSettings impostazioni(ORGANIZZAZIONE, APPLICAZIONE);
    bool letto = false;
    const double valore = impostazioni.value(chiave).toDouble(&letto);
    if (!letto || !(valore >= minimo && valore <= massimo)) {
        return std::nullopt;
    }
    return valore;
}

bool RicordaNumero(const char* chiave, double valore) {
    QSettings impostazioni(ORGANIZZAZIONE, APPLICAZIONE);
    impostazioni.setValue(chiave, valore);
    impostazioni.sync();
    return impostazioni.status() == QSettings::NoError;
}

} // namespace luogo
