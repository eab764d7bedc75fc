#include "luogo/ora_locale.h"

#include "luogo/luogo.h"

#include <QDateTime>
#include <QLocale>

#include <cstdlib>
#include <set>

namespace luogo {

namespace {

// "un'ora", "mezz'ora", "2 ore", "45 minuti".
QString Durata(int secondi) {
    const int minuti = std::abs(secondi) / 60;
    if (minuti == 60) {
        return QStringLiteral("un'ora");
    }
    if (minuti == 30) {
        return QStringLiteral("mezz'ora");
    }
    if (minuti % 60 == 0) {
        return QStringLiteral("%1 ore").arg(minuti / 60);
    }
    return QStringLiteral("%1 minuti").arg(minuti);
}

} // namespace

MomentoDellOra MomentoLocale(QDate data, QTime ora, const QTimeZone& fuso) {
    // The reading taken as UT, less each offset the zone has within a day of it: a moment
    // is the reading's when the zone has that same offset there. The zone changes its
    // offset at most once a day.
    const QDateTime comeUt(data, ora, QTimeZone::utc());
    const int prima = fuso.offsetFromUtc(comeUt.addDays(-1));
    const int dopo = fuso.offsetFromUtc(comeUt.addDays(1));
    std::set<qint64> momenti;
    for (const int scarto : {prima, dopo}) {
        const QDateTime candidato = comeUt.addSecs(-scarto);
        if (fuso.offsetFromUtc(candidato) == scarto) {
            momenti.insert(candidato.toMSecsSinceEpoch());
        }
    }
    if (momenti.size() == 1) {
        return {GiornoGiuliano(QDateTime::fromMSecsSinceEpoch(*momenti.begin(), QTimeZone::utc())),
                {}};
    }
    const QString lettura = QStringLiteral("le %1 del %2 %3 nel fuso orario %4: quel giorno "
                                           "l'orologio %5 di %6")
                                .arg(ora.toString(QStringLiteral("HH:mm")),
                                     QLocale(QLocale::Italian, QLocale::Italy)
                                         .toString(data, QStringLiteral("d MMMM yyyy")),
                                     momenti.empty() ? QStringLiteral("non esistono")
                                                     : QStringLiteral("si ripetono due volte"),
                                     QString::fromLatin1(fuso.id()),
                                     momenti.empty() ? QStringLiteral("va avanti")
                                                     : QStringLiteral("torna indietro"),
                                     Durata(dopo - prima));
    return {std::nullopt, lettura};
}

} // namespace luogo
