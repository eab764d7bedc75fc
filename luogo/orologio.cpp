#include "luogo/orologio.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace luogo {

namespace {

constexpr qint64 MS_GIORNO = 86400000;
constexpr qint64 MS_ORA = 3600000;
constexpr qint64 GIORNO_1970 = 2440588; // Julian Day number of 1970-01-01
constexpr double GIORNO_GIULIANO_1970 = 2440587.5;

// Local midnight of a date as if the local clock were UT, milliseconds since 1970.
qint64 MezzanotteLocale(QDate data) {
    return (data.toJulianDay() - GIORNO_1970) * MS_GIORNO;
}

// The date of a local clock reading, milliseconds as in MezzanotteLocale.
QDate DataDi(qint64 msLocali) {
    const qint64 giorni = msLocali >= 0 ? msLocali / MS_GIORNO : -((-msLocali - 1) / MS_GIORNO) - 1;
    return QDate::fromJulianDay(GIORNO_1970 + giorni);
}

QDateTime InUt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

// A Julian Day (UT) as milliseconds since 1970-01-01 UTC, to the nearest.
qint64 Millisecondi(double giornoGiuliano) {
    return static_cast<qint64>(
        std::llround((giornoGiuliano - GIORNO_GIULIANO_1970) * static_cast<double>(MS_GIORNO)));
}

// Given: a moment (milliseconds since 1970, UTC), the zone's offset at any moment
// (seconds, from milliseconds since 1970) and the rounding step (seconds).
// Returns: the local reading rounded to the step, half a step up, with the offset in force
//          at the rounded reading: just before a clock change the reading rounds across
//          it (00:59:59.6 UT on a spring-forward day in Rome reads 03:00:00, never the
//          02:00:00 that the clock skips).
template <typename ScartoA>
OraLocale Lettura(qint64 ms, const ScartoA& scartoA, qint64 passo) {
    const qint64 passoMs = passo * 1000;
    const auto arrotonda = [&](int scarto) {
        const qint64 letti = ms + qint64{scarto} * 1000 + passoMs / 2;
        // Floor division: the reading may lie before 1970.
        return (letti >= 0 ? letti / passoMs : -((-letti - 1) / passoMs) - 1) * passoMs;
    };
    int scarto = scartoA(ms);
    qint64 locali = arrotonda(scarto);
    if (const int dopo = scartoA(locali - qint64{scarto} * 1000); dopo != scarto) {
        scarto = dopo;
        locali = arrotonda(scarto);
    }
    const QDate data = DataDi(locali);
    return {data,
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(locali - MezzanotteLocale(data))),
            scarto};
}

} // namespace

Orologio::Orologio(const QTimeZone& fuso, QDate primo, QDate ultimo)
    : fuso_(fuso), da_(MezzanotteLocale(primo) - 2 * MS_GIORNO),
      a_(MezzanotteLocale(ultimo) + 3 * MS_GIORNO), inizi_{da_}, scarti_{fuso.offsetFromUtc(
                                                                     InUt(da_))} {
    // No zone changes its clocks more than once a day: the loop ends by then at the latest.
    // Each look-up starts a millisecond after the last change: asked from the very moment
    // of the last change its tzdata lists (2037), Qt 6.4 finds none of the rule's after it.
    const qint64 limite = (a_ - da_) / MS_GIORNO + 1;
    for (qint64 n = 0; n < limite; ++n) {
        const auto cambio = fuso_.nextTransition(InUt(inizi_.back() + 1));
        if (!cambio.atUtc.isValid() || cambio.atUtc.toMSecsSinceEpoch() > a_) {
            break;
        }
        inizi_.push_back(cambio.atUtc.toMSecsSinceEpoch());
        scarti_.push_back(cambio.offsetFromUtc);
    }
}

int Orologio::Scarto(qint64 ms) const {
    if (ms < da_ || ms > a_) {
        return fuso_.offsetFromUtc(InUt(ms));
    }
    const auto dopo = std::upper_bound(inizi_.begin(), inizi_.end(), ms);
    return scarti_[static_cast<std::size_t>(dopo - inizi_.begin()) - 1];
}

std::optional<qint64> Orologio::Mezzogiorno(QDate data) const {
    const qint64 mezzogiorno = MezzanotteLocale(data) + 12 * MS_ORA;
    // Offsets stay within 18 hours of UT: 18 hours before the noon's local reading the
    // clock has not reached noon yet, 18 hours after it has passed it.
    const qint64 prima = Scarto(mezzogiorno - 18 * MS_ORA);
    const qint64 dopo = Scarto(mezzogiorno + 18 * MS_ORA);
    for (const qint64 scarto : {prima, dopo}) {
        const qint64 ms = mezzogiorno - scarto * 1000;
        if (Scarto(ms) == scarto) {
            return ms;
        }
    }
    // No offset reads noon: the clocks jump over it, from t + prima to t + dopo.
    const auto salto = fuso_.nextTransition(InUt(mezzogiorno - dopo * 1000));
    if (!salto.atUtc.isValid()) {
        return std::nullopt;
    }
    const qint64 t = salto.atUtc.toMSecsSinceEpoch();
    if (t > mezzogiorno - prima * 1000 || DataDi(t + qint64{salto.offsetFromUtc} * 1000) != data) {
        return std::nullopt; // the jump lands on another date: this one is skipped
    }
    return t;
}

OraLocale Orologio::Locale(double giornoGiuliano) const {
    const qint64 ms = Millisecondi(giornoGiuliano);
    return Lettura(ms, [this](qint64 t) { return Scarto(t); }, 1);
}

OraLocale Orologio::AlMinuto(double giornoGiuliano) const {
    const qint64 ms = Millisecondi(giornoGiuliano);
    return Lettura(ms, [this](qint64 t) { return Scarto(t); }, 60);
}

OraLocale AlMinuto(double giornoGiuliano, const QTimeZone& fuso) {
    const qint64 ms = Millisecondi(giornoGiuliano);
    return Lettura(ms, [&fuso](qint64 t) { return fuso.offsetFromUtc(InUt(t)); }, 60);
}

QString OraDelGiorno(const OraLocale& ora, QDate giorno) {
    QString testo = ora.ora.toString(QStringLiteral("HH:mm"));
    if (const qint64 giorni = giorno.daysTo(ora.data); giorni != 0) {
        testo += QStringLiteral(" (%1%2)").arg(giorni > 0 ? QStringLiteral("+") : QString()).arg(giorni);
    }
    return testo;
}

} // namespace luogo
