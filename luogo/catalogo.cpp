#include "luogo/catalogo.h"

#include <QFile>
#include <QtEndian>

#include <optional>

namespace luogo {

namespace {

constexpr quint32 MAGICO = 0x950412de;

// A catalogue's bytes and their byte order.
class Lettore {
  public:
    Lettore(QByteArray dati, bool invertito) : dati_(std::move(dati)), invertito_(invertito) {}

    // The 32-bit word at a byte offset; none past the end.
    std::optional<quint32> Parola(quint64 posizione) const {
        if (posizione + 4 > quint64(dati_.size())) {
            return std::nullopt;
        }
        const quint32 p = qFromLittleEndian<quint32>(dati_.constData() + posizione);
        return invertito_ ? qbswap(p) : p;
    }

    // The string of the table entry at a byte offset (its length, then its offset); none
    // when either lies outside the file.
    std::optional<QByteArray> Stringa(quint64 voce) const {
        const auto lunghezza = Parola(voce);
        const auto inizio = Parola(voce + 4);
        if (!lunghezza || !inizio || quint64(*inizio) + *lunghezza > quint64(dati_.size())) {
            return std::nullopt;
        }
        return dati_.mid(qsizetype(*inizio), qsizetype(*lunghezza));
    }

  private:
    QByteArray dati_;
    bool invertito_;
};

} // namespace

QHash<QByteArray, QString> LeggiCatalogo(const QString& file) {
    QFile catalogo(file);
    if (!catalogo.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray dati = catalogo.readAll();
    if (dati.size() < 20) {
        return {};
    }
    const quint32 magico = qFromLittleEndian<quint32>(dati.constData());
    if (magico != MAGICO && qbswap(magico) != MAGICO) {
        return {};
    }
    const Lettore l(std::move(dati), magico != MAGICO);
    const auto quanti = l.Parola(8);
    const auto originali = l.Parola(12);
    const auto traduzioni = l.Parola(16);
    if (!quanti || !originali || !traduzioni) {
        return {};
    }
    QHash<QByteArray, QString> messaggi;
    for (quint64 i = 0; i < *quanti; ++i) {
        const auto originale = l.Stringa(*originali + 8 * i);
        const auto traduzione = l.Stringa(*traduzioni + 8 * i);
        if (!originale || !traduzione) {
            return {};
        }
        messaggi.insert(*originale, QString::fromUtf8(*traduzione));
    }
    return messaggi;
}

} // namespace luogo
