// Writing a file whole or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only once everything is written and flushed. On any failure
// (a full disk, a missing folder, no permission) the earlier file of that name is left as
// it was, no temporary file remains, and the reason is given in Italian.
#pragma once

#include <QByteArray>
#include <QString>

namespace scrittura {

// ScriviFile
// Given: the file's name (relative to the current folder or absolute), the bytes to write
//        and, optionally, where to put the reason of a failure.
// Returns: true when the file holds exactly those bytes; false when nothing was changed, with
//          *errore (if given) set to e.g. "impossibile scrivere tabella.csv: spazio esaurito
//          sul disco".
bool ScriviFile(const QString& nome, const QByteArray& dati, QString* errore = nullptr);

// ErroreScrittura
// Given: the file's name and the reason, in Italian. Returns: the message of a file not
//        written, "impossibile scrivere NOME: MOTIVO".
QString ErroreScrittura(const QString& nome, const QString& motivo);

} // namespace scrittura
