// A time zone's clock over a span of dates: local noons and the local time of moments,
// from the zone's offsets read once. QTimeZone answers each look-up in microseconds, and a
// year of observing rows asks thousands of them.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace luogo {

// A moment on the zone's clock.
struct OraLocale {
    QDate data;
    QTime ora;  // to the whole second
    int scarto; // the zone's offset from UT there, seconds, east positive
};

class Orologio {
  public:
    // Given: the zone and the first and last local dates of the span. Reads the offsets
    // from two days before the first date to two days after the last.
    Orologio(const QTimeZone& fuso, QDate primo, QDate ultimo);

    // Given: a moment, milliseconds since 1970-01-01 UTC.
    // Returns: the zone's offset from UT there, seconds (outside the span, QTimeZone's).
    int Scarto(qint64 ms) const;

    // Mezzogiorno
    // Given: a local date. Returns: its local noon, milliseconds since 1970-01-01 UTC; on
    //        a day whose clocks jump over noon the moment of the jump; none for a date the
    //        zone skips altogether.
    std::optional<qint64> Mezzogiorno(QDate data) const;

    // Given: a moment, Julian Day (UT). Returns: the zone's date and time of the moment
    //        rounded to the second, with the offset.
    OraLocale Locale(double giornoGiuliano) const;

    // AlMinuto: the one rounding of every time shown to the minute.
    // Given: a moment, Julian Day (UT). Returns: the zone's date and time of the moment
    //        rounded to the nearest minute (half a minute up; seconds 0), with the offset.
    OraLocale AlMinuto(double giornoGiuliano) const;

  private:
    QTimeZone fuso_;
    qint64 da_, a_;             // the span read, milliseconds since 1970-01-01 UTC
    std::vector<qint64> inizi_; // the start of each offset, the first at da_
    std::vector<int> scarti_;   // the offset from each start on, seconds
};

// AlMinuto, for a single moment without a span's clock: the same rounding.
// Given: a moment, Julian Day (UT), and a zone. Returns: the zone's date and time of the
//        moment rounded to the nearest minute, with the offset.
OraLocale AlMinuto(double giornoGiuliano, const QTimeZone& fuso);

// OraDelGiorno
// Given: a local reading rounded to the minute (AlMinuto) and the local date it belongs to.
// Returns: "HH:MM", followed by " (+1)", " (-1)" (or as many days as it is) when the
//          reading falls on another local date.
QString OraDelGiorno(const OraLocale& ora, QDate giorno);

} // namespace luogo
