// The observer's place and time zone, for effemeridi and the apparitions window: the place
// they remember, the principal city of a time zone from the system's tzdata, and the local
// dates of a time zone turned into the Universal Time of their noons. Qt Core only.
#pragma once

#include "cielo/coordinate.h"
#include "cielo/data_locale.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace luogo {

// A place with its name and its IANA time zone.
struct LuogoNominato {
    QString nome;       // free text; a time zone's city when taken from tzdata
    cielo::Luogo luogo; // degrees, north and east positive
    QByteArray fuso;    // IANA name, "Europe/Rome"
};

// The place the apparitions window remembers (QSettings, shared with effemeridi), if any.
std::optional<LuogoNominato> LuogoRicordato();
void RicordaLuogo(const LuogoNominato& luogo);

// The principal city of a time zone from tzdata's zone1970.tab (the zone's coordinates),
// named after the zone ("Rome" for Europe/Rome); none when the zone is not listed there.
// The file is the system's (/usr/share/zoneinfo/zone1970.tab) unless another is given.
std::optional<LuogoNominato> CittaDelFuso(const QByteArray& fuso,
                                          const QString& fileZone = QString());

// The Julian Day (UT) of a moment, and back.
double GiornoGiuliano(const QDateTime& momento);
QDateTime Momento(double giornoGiuliano);

// Given: the first local date, how many dates and the time zone.
// Returns: each date with the Universal Time of its local noon (daylight saving included).
std::vector<cielo::GiornoLocale> GiorniLocali(QDate primo, int quanti, const QTimeZone& fuso);

cielo::DataLocale DataLocale(QDate data);
QDate DataQt(const cielo::DataLocale& data);

} // namespace luogo
