// Latitude and longitude as a person types them: decimal degrees with the full stop or the
// comma, or degrees, minutes and seconds ("45°28'N", "9°11′E", "45 28 N", "33 52 10 S");
// north and east positive, or a trailing letter of the hemisphere (N/S, E/O/W). Shared by
// the place form and effemeridi's --luogo. Qt Core only.
#pragma once

#include <QStringView>

#include <optional>

namespace luogo {

enum class Coordinata { Latitudine, Longitudine };

// Why a text is not a coordinate, for a message that says what to change.
enum class ErroreGradi {
    Nessuno,       // read
    Illeggibile,   // not degrees, minutes and seconds as above
    SegnoELettera, // both a sign and a letter of the hemisphere ("-45 N")
    FuoriLimiti,   // read, but beyond ±90° (latitude) or ±180° (longitude)
};

struct LetturaGradi {
    std::optional<double> gradi; // north and east positive, when read
    ErroreGradi errore;
};

// LeggiCoordinata
// Given: the typed text and which coordinate it is, as for LeggiGradi below.
// Returns: the degrees, or why the text is refused.
LetturaGradi LeggiCoordinata(QStringView testo, Coordinata coordinata);

// LeggiGradi
// Given: the typed text and which coordinate it is. Degrees, then optionally minutes, then
//        seconds, separated by blanks or marked by °, ' (or ′) and " (or ″ or ''); only the
//        last part may have decimals; minutes and seconds below 60; a sign or a letter,
//        not both.
// Returns: the degrees, north and east positive, within -90..90 or -180..180; none for any
//          other text ("41,9", "41.9N", "12,5 E", "-3.7", "3.7 O", "45°28'N" are read;
//          "45 60", "1e2", "inf", "-45 N", "45°28'E" for a latitude are not).
std::optional<double> LeggiGradi(QStringView testo, Coordinata coordinata);

} // namespace luogo
