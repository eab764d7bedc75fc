#include "esporta/formato_ics.h"

#include "luogo/luogo.h"

#include <cmath>
#include <string_view>

namespace esporta {

namespace {

constexpr std::size_t OTTETTI_RIGA = 75;

// A TEXT value escaped as RFC 5545 (3.3.11) wants it.
std::string Testo(std::string_view s) {
    std::string t;
    for (char c : s) {
        switch (c) {
        case '\\':
            t += "\\\\";
            break;
        case ';':
            t += "\\;";
            break;
        case ',':
            t += "\\,";
            break;
        case '\n':
            t += "\\n";
            break;
        case '\r':
            break;
        default:
            t += c;
        }
    }
    return t;
}

// A moment in UTC, "20240324T223405Z", to the nearest second.
std::string Utc(double giornoGiuliano) {
    const double secondi = std::round(giornoGiuliano * 86400) / 86400;
    return luogo::Momento(secondi).toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toStdString();
}

// One content line, folded at 75 octets (a continuation starts with a blank) and never
// inside a UTF-8 character, ended by CRLF.
void Riga(std::ostream& out, std::string_view riga) {
    std::size_t limite = OTTETTI_RIGA;
    while (riga.size() > limite) {
        std::size_t taglio = limite;
        // Back to the start of a character: continuation bytes are 10xxxxxx.
        while (taglio > 0 && (static_cast<unsigned char>(riga[taglio]) & 0xC0) == 0x80) {
            --taglio;
        }
        out << riga.substr(0, taglio) << "\r\n ";
        riga.remove_prefix(taglio);
        limite = OTTETTI_RIGA - 1; // the leading blank counts
    }
    out << riga << "\r\n";
}

} // namespace

void ScriviCalendario(std::ostream& out, const std::vector<VoceCalendario>& voci, double adesso,
                      std::optional<int> promemoria) {
    Riga(out, "BEGIN:VCALENDAR");
    Riga(out, "VERSION:2.0");
    Riga(out, "PRODID:-//Pianeti Interni//effemeridi//IT");
    Riga(out, "CALSCALE:GREGORIAN");
    const std::string timbro = Utc(adesso);
    for (const VoceCalendario& v : voci) {
        Riga(out, "BEGIN:VEVENT");
        Riga(out, "UID:" + Testo(v.uid));
        Riga(out, "DTSTAMP:" + timbro);
        Riga(out, "DTSTART:" + Utc(v.inizio));
        if (v.fine) {
            Riga(out, "DTEND:" + Utc(*v.fine));
        }
        Riga(out, "SUMMARY:" + Testo(v.sommario));
        Riga(out, "DESCRIPTION:" + Testo(v.descrizione));
        if (promemoria) {
            // RFC 5545 3.6.6: a display alarm, its trigger a duration before the start.
            Riga(out, "BEGIN:VALARM");
            Riga(out, "ACTION:DISPLAY");
            Riga(out, "DESCRIPTION:" + Testo(v.sommario));
            Riga(out, "TRIGGER:-PT" + std::to_string(*promemoria) + "M");
            Riga(out, "END:VALARM");
        }
        Riga(out, "END:VEVENT");
    }
    Riga(out, "END:VCALENDAR");
}

} // namespace esporta
