// A reading of a zone's clock on a local date as one moment: none when the clock skips it
// (the spring's change) or shows it twice (the autumn's), with the reason in Italian.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace luogo {

struct MomentoDellOra {
    std::optional<double> giornoGiuliano; // UT
    QString errore;                       // when there is no single moment
};

// MomentoLocale
// Given: a local date, a time of day (whole minutes) and a valid zone.
// Returns: the one moment the zone's clock reads that time on that date; none when no
//          moment does, "le 02:30 del 29 marzo 2026 non esistono nel fuso orario
//          Europe/Rome: quel giorno l'orologio va avanti di un'ora", or when two do, "le
//          02:30 del 25 ottobre 2026 si ripetono due volte nel fuso orario Europe/Rome:
//          quel giorno l'orologio torna indietro di un'ora".
MomentoDellOra MomentoLocale(QDate data, QTime ora, const QTimeZone& fuso);

} // namespace luogo
