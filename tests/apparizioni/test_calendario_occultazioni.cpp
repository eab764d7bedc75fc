// An occultation in a calendar is one entry whoever writes it: the apparitions window's
// "Esporta eventi" and effemeridi --occultazioni --formato ics give the same bytes for it
// (all but the stamp of writing), and it starts at contact I of the DE431 reference.
#include "cli/effemeridi.h"
#include "grafici/dati.h"
#include "ui/apparizioni/listaeventi.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The VEVENTs of the occultations in a calendar, each without its DTSTAMP line.
QStringList Occultazioni(const std::string& calendario) {
    const QString testo = QString::fromStdString(calendario);
    static const QRegularExpression voce("BEGIN:VEVENT\r\n.*?END:VEVENT\r\n",
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression timbro("DTSTAMP:[0-9TZ]+\r\n");
    QStringList voci;
    for (const auto& trovata : voce.globalMatch(testo)) {
        QString v = trovata.captured();
        if (v.contains("UID:pianeti-interni-occultazione-")) {
            voci << v.remove(timbro);
        }
    }
    return voci;
}

} // namespace

class ProvaCalendarioOccultazioni : public QObject {
    Q_OBJECT
  private slots:
    void stessaVoce_data() {
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<double>("longitudine");
        QTest::addColumn<double>("quota");
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<double>("primoContatto"); // JD (UT), swetest (DE431)
        // tests/cielo/occultazioni_riferimento.inc: by day, a graze (no II and III), in
        // twilight with the Moon low, a Mercury whose local date is not the UT one.
        QTest::newRow("Roma, Venere")
            << 41.9028 << 12.4964 << 20.0 << "Europe/Rome" << 2460257.9281273;
        QTest::newRow("radente") << 24.756987 << 12.4964 << 20.0 << "Africa/Tripoli"
                                 << 2460257.9756636;
        QTest::newRow("Tromsø, Venere")
            << 69.6492 << 18.9553 << 10.0 << "Europe/Oslo" << 2467707.3170287;
        QTest::newRow("Tokyo, Mercurio")
            << 35.6762 << 139.6503 << 40.0 << "Asia/Tokyo" << 2434098.3818007;
    }

    void stessaVoce() {
        QFETCH(double, latitudine);
        QFETCH(double, longitudine);
        QFETCH(double, quota);
        QFETCH(QString, fuso);
        QFETCH(double, primoContatto);
        const QDate primo =
            QDate::fromJulianDay(qint64(std::floor(primoContatto + 0.5))).addDays(-2);
        constexpr int GIORNI = 5;

        auto dati = std::make_shared<grafici::DatiApparizioni>(grafici::CalcolaDati(
            {{QStringLiteral("Luogo"), {latitudine, longitudine, quota}, fuso.toUtf8()},
             primo,
             GIORNI}));
        ui::ModelloEventi modello;
        modello.Imposta(dati);
        const QStringList dallaFinestra = Occultazioni(modello.Calendario(2461000.5));

        const std::string luogo = QStringLiteral("%1,%2,%3")
                                      .arg(latitudine, 0, 'f', 6)
                                      .arg(longitudine, 0, 'f', 6)
                                      .arg(quota, 0, 'f', 1)
                                      .toStdString();
        std::ostringstream out, err;
        const int esito = cli::Effemeridi(
            {"--occultazioni", "--formato", "ics", "--luogo", luogo, "--fuso", fuso.toStdString(),
             "--giorni", std::to_string(GIORNI), std::to_string(primo.day()),
             std::to_string(primo.month()), std::to_string(primo.year()), "0", "0"},
            out, err, ".");
        QCOMPARE(esito, 0);
        const QStringList daEffemeridi = Occultazioni(out.str());

        QCOMPARE(daEffemeridi.size(), 1);
        QCOMPARE(dallaFinestra, daEffemeridi);
        // Contact I to the second as DTSTART, within a minute of the reference's.
        static const QRegularExpression inizio("DTSTART:(\\d{8}T\\d{6}Z)");
        QDateTime scritto = QDateTime::fromString(inizio.match(daEffemeridi.first()).captured(1),
                                                  QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        QVERIFY(scritto.isValid());
        scritto.setTimeZone(QTimeZone::utc());
        const double jd = 2440587.5 + double(scritto.toMSecsSinceEpoch()) / 86400000.0;
        QVERIFY2(std::fabs(jd - primoContatto) * 1440 < 1, qPrintable(scritto.toString()));
    }
};

QTEST_MAIN(ProvaCalendarioOccultazioni)
#include "test_calendario_occultazioni.moc"
