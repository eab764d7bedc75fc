#include "scrittura/file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace scrittura {

namespace {

// The system's causes of a failed write, in Italian.
struct Causa {
    int numero; // errno
    const char* testo;
};
constexpr Causa CAUSE[] = {
    {ENOSPC, "spazio esaurito sul disco"},
    {EACCES, "permesso negato"},
    {EPERM, "permesso negato"},
    {EDQUOT, "quota del disco esaurita"},
    {EFBIG, "file troppo grande per il disco"},
    {EROFS, "disco in sola lettura"},
    {EIO, "errore del dispositivo"},
};

// Given: the file's name and the failed save. Returns: why it failed, in Italian.
QString Motivo(const QString& nome, const QSaveFile& file) {
    // Qt words the system's error as qt_error_string(errno).
    for (const Causa& causa : CAUSE) {
        if (file.errorString() == qt_error_string(causa.numero)) {
            return QString::fromUtf8(causa.testo);
        }
    }
    const QFileInfo info(nome);
    if (info.isDir()) {
        return QStringLiteral("è una cartella");
    }
    const QString cartella = QDir::toNativeSeparators(info.absolutePath());
    switch (file.error()) {
    case QFileDevice::OpenError:
        if (!info.absoluteDir().exists()) {
            return QStringLiteral("la cartella %1 non esiste").arg(cartella);
        }
        return QStringLiteral("la cartella %1 non permette di scrivere").arg(cartella);
    case QFileDevice::RenameError:
        return QStringLiteral("impossibile sostituire il file esistente");
    default:
        return QStringLiteral("errore di scrittura sul disco");
    }
}

} // namespace

bool ScriviFile(const QString& nome, const QByteArray& dati, QString* errore) {
    QSaveFile file(nome);
    // Never the target itself: a folder that takes no temporary file is a failure.
    file.setDirectWriteFallback(false);
    // Unbuffered: every failed write is the save's own error. A buffered tail failing in
    // commit()'s flush is not (Qt 6.4 then renames the short file over the target), and a
    // write the disk takes only in part returns its count with no error: the rest is
    // written again until the disk refuses it.
    bool scritto = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 fatto = 0, parte = 0; scritto && fatto < dati.size(); fatto += parte) {
        parte = file.write(dati.constData() + fatto, dati.size() - fatto);
        scritto = parte > 0;
    }
    scritto = scritto && file.commit();
    if (!scritto && errore != nullptr) {
        *errore = ErroreScrittura(nome, Motivo(nome, file));
    }
    return scritto;
}

QString ErroreScrittura(const QString& nome, const QString& motivo) {
    return QStringLiteral("impossibile scrivere %1: %2").arg(QDir::toNativeSeparators(nome), motivo);
}

} // namespace scrittura
