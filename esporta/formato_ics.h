// Calendars in iCalendar form (RFC 5545): one VEVENT an entry, for the calendar programs
// observers keep their plans in.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace esporta {

struct VoceCalendario {
    std::string uid;            // stable across runs: the same event keeps its identifier
    double inizio;              // Julian Day (UT), written in UTC to the second
    std::optional<double> fine; // Julian Day (UT); none for an instant
    std::string sommario;       // SUMMARY, UTF-8
    std::string descrizione;    // DESCRIPTION, UTF-8; new lines allowed
};

// The longest lead time of a reminder, minutes: a week.
inline constexpr int PROMEMORIA_MASSIMO = 7 * 24 * 60;

// ScriviCalendario
// Given: the stream, the entries, the moment of writing (Julian Day, UT) for DTSTAMP and
//        the reminder's lead time (minutes, 0 to PROMEMORIA_MASSIMO; none: no reminder).
// Writes: VCALENDAR (VERSION 2.0, PRODID) with one VEVENT per entry (UID, DTSTAMP,
//         DTSTART and DTEND in UTC, SUMMARY, DESCRIPTION, and with a lead time a VALARM
//         that shows the SUMMARY so long before DTSTART), lines ended by CRLF, texts
//         escaped (backslash, semicolon, comma, new line) and folded at 75 octets without
//         splitting a UTF-8 character.
void ScriviCalendario(std::ostream& out, const std::vector<VoceCalendario>& voci, double adesso,
                      std::optional<int> promemoria = std::nullopt);

} // namespace esporta
