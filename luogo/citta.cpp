#include "luogo/luogo.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace luogo {

namespace {

const QString ZONE_1970 = QStringLiteral("/usr/share/zoneinfo/zone1970.tab");
const QString ZONE = QStringLiteral("/usr/share/zoneinfo/zone.tab");

// One coordinate of zone1970.tab: a sign, then the degrees in the given number of digits,
// the minutes and optionally the seconds, two digits each. Returns: degrees, or none.
std::optional<double> Angolo(QStringView testo, qsizetype cifreGradi) {
    const QStringView cifre = testo.mid(1);
    if (testo.empty() || (testo[0] != u'+' && testo[0] != u'-') ||
        (cifre.size() != cifreGradi + 2 && cifre.size() != cifreGradi + 4) ||
        !std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    double gradi = cifre.left(cifreGradi).toInt() + cifre.mid(cifreGradi, 2).toInt() / 60.0;
    if (cifre.size() == cifreGradi + 4) {
        gradi += cifre.mid(cifreGradi + 2).toInt() / 3600.0;
    }
    return testo[0] == u'-' ? -gradi : gradi;
}

// "+4154+01229", "-3352+15113" or "+513030-0000731": the latitude, then the longitude.
std::optional<cielo::Luogo> Coordinate(QStringView testo) {
    qsizetype secondo = 1;
    while (secondo < testo.size() && testo[secondo] != u'+' && testo[secondo] != u'-') {
        ++secondo;
    }
    const auto latitudine = Angolo(testo.left(secondo), 2);
    const auto longitudine = Angolo(testo.mid(secondo), 3);
    if (!latitudine || !longitudine) {
        return std::nullopt;
    }
    return cielo::Luogo{*latitudine, *longitudine};
}

// The zone's line of one file; none when the file or the zone's line is missing or its
// coordinates do not read.
std::optional<LuogoNominato> CercaNelFile(const QByteArray& fuso, const QString& file) {
    QFile tabella(file);
    if (!tabella.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    const QString nomeFuso = QString::fromUtf8(fuso);
    const QStringList linee = QString::fromUtf8(tabella.readAll()).split(u'\n');
    for (const QString& linea : linee) {
        const QStringList colonne = linea.split(u'\t');
        if (linea.startsWith(u'#') || colonne.size() < 3 || colonne[2] != nomeFuso) {
            continue;
        }
        const auto coordinate = Coordinate(colonne[1]);
        if (!coordinate) {
            return std::nullopt;
        }
        QString citta = nomeFuso.section(u'/', -1);
        citta.replace(u'_', u' ');
        return LuogoNominato{citta, *coordinate, fuso};
    }
    return std::nullopt;
}

} // namespace

std::optional<LuogoNominato> CittaDelFuso(const QByteArray& fuso, const QString& fileZone) {
    if (!fileZone.isEmpty()) {
        return CercaNelFile(fuso, fileZone);
    }
    if (auto citta = CercaNelFile(fuso, ZONE_1970)) {
        return citta;
    }
    return CercaNelFile(fuso, ZONE);
}

} // namespace luogo
