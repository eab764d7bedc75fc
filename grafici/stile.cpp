#include "grafici/stile.h"

#include <QDateTime>

#include <cmath>

namespace grafici {

QColor Colore(cielo::Pianeta pianeta) {
    return pianeta == cielo::Pianeta::Mercurio ? QColor(255, 0, 0) : QColor(192, 0, 192);
}

QString NomePianeta(cielo::Pianeta pianeta) {
    return pianeta == cielo::Pianeta::Mercurio ? QStringLiteral("Mercurio")
                                               : QStringLiteral("Venere");
}

QLocale Italiano() {
    return QLocale(QLocale::Italian, QLocale::Italy);
}

double Ascissa(QDate data) {
    return double(QDateTime(data, QTime(12, 0)).toMSecsSinceEpoch());
}

QDate DataDellAscissa(double ascissa) {
    // From midnight to midnight around a noon: the date itself, whatever an hour of
    // daylight saving does to the day's length.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ascissa))).date();
}

} // namespace grafici
