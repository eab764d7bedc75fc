// A GNU gettext message catalogue (.mo) read straight from its file, whatever the
// system's language: how the gazetteer reads its Italian names. Qt Core only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace luogo {

// LeggiCatalogo
// Given: the path of a .mo file (either byte order).
// Returns: each message's original text with its translation (UTF-8 read as Unicode);
//          empty when the file is missing or not a catalogue, or a table or string lies
//          outside it.
QHash<QByteArray, QString> LeggiCatalogo(const QString& file);

} // namespace luogo
