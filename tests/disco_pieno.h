// A tiny disk for the length of a test: a tmpfs of a few KiB mounted on a temporary folder,
// filled on request, to see that a program writing a file on a full disk leaves the earlier
// file whole and no temporary file behind. Mounting needs the right to (root in CI); a test
// without it is skipped. Shared by the tests of scrittura/, effemeridi and the windows.
#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <sys/statvfs.h>

#include <vector>

namespace prove {

class DiscoPieno {
  public:
    // Given: the disk's size in KiB. Mounts it; Montato() says whether that was allowed.
    explicit DiscoPieno(int kib = 64) {
        const QByteArray opzioni = "size=" + QByteArray::number(kib) + "k";
        montato_ = cartella_.isValid() &&
                   mount("tmpfs", Cartella().toLocal8Bit().constData(), "tmpfs", 0,
                         opzioni.constData()) == 0;
    }
    ~DiscoPieno() {
        if (montato_) {
            umount2(Cartella().toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

    bool Montato() const { return montato_; }
    QString Cartella() const { return cartella_.path(); }
    QString File(const QString& nome) const { return cartella_.filePath(nome); }

    // Given: the bytes to leave free (0: none at all). Fills the disk with the file
    //        "riempimento" up to that. Returns: the bytes then free.
    qint64 Riempi(qint64 liberi = 0) const {
        const int fd = open(File(QStringLiteral("riempimento")).toLocal8Bit().constData(),
                            O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::vector<char> blocco(4096, 'x');
        while (Liberi() > liberi &&
               write(fd, blocco.data(), std::min<qint64>(blocco.size(), Liberi() - liberi)) > 0) {
        }
        close(fd);
        return Liberi();
    }

    // Returns: the bytes free on the disk.
    qint64 Liberi() const {
        struct statvfs stato {};
        statvfs(Cartella().toLocal8Bit().constData(), &stato);
        return qint64(stato.f_bavail) * qint64(stato.f_frsize);
    }

    // Returns: the names in the folder, hidden ones too, in order.
    QStringList Voci() const {
        return QDir(Cartella()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                              QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }

  private:
    QTemporaryDir cartella_;
    bool montato_ = false;
};

} // namespace prove
