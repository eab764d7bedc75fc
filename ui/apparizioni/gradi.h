// Latitude and longitude as the place form reads them: decimal degrees with the full stop
// or the comma, north and east positive, or a trailing letter (N/S, E/O/W).
#pragma once

#include <QString>

#include <optional>

namespace ui {

enum class Coordinata { Latitudine, Longitudine };

// LeggiGradi
// Given: the typed text and which coordinate it is.
// Returns: the degrees, north and east positive, within -90..90 or -180..180; none for a
//          text that is not such a number ("41,9", "41.9N", "12,5 E", "-3.7", "3.7 O").
std::optional<double> LeggiGradi(const QString& testo, Coordinata coordinata);

} // namespace ui
