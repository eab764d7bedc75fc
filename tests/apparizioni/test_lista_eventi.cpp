// The "Eventi" list on its own (Qt Test, offscreen, in Europe/Rome): which rows can be
// watched from the place and why not (the Mercury-Venus conjunction of 11 August 2027 half a
// degree apart and under 2 degrees from the Sun; the transit of 13 November 2032 by day in
// Rome, by night in New York), the occultation of Venus of 9 November 2023 from Rome by its
// disappearance and reappearance in the place's clock against the DE431 contacts, with the
// position angle and limb of each against python3-ephem, the filters, and the calendar's
// reminders and titles.
#include "grafici/dati.h"
#include "grafici/osservabilita.h"
#include "ui/apparizioni/listaeventi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The place of the references (tests/cielo/*occultazioni*.inc).
const luogo::LuogoNominato ROMA{QStringLiteral("Roma"), {41.9028, 12.4964, 20}, "Europe/Rome"};
const luogo::LuogoNominato NEW_YORK{QStringLiteral("New York"), {40.7128, -74.006, 10},
                                    "America/New_York"};

std::shared_ptr<const grafici::DatiApparizioni> Dati(const luogo::LuogoNominato& luogo,
                                                     QDate primo, int giorni) {
    grafici::Richiesta r;
    r.luogo = luogo;
    r.primo = primo;
    r.giorni = giorni;
    return std::make_shared<const grafici::DatiApparizioni>(grafici::CalcolaDati(r));
}

// The row whose title starts so; -1 when none.
int Riga(const ui::ModelloEventi& m, const QString& inizio) {
    for (int r = 0; r < m.rowCount(); ++r) {
        if (m.VoceDi(r).titolo.startsWith(inizio)) {
            return r;
        }
    }
    return -1;
}

// A local time HH:MM:SS on a date in Rome as a Julian Day (UT).
double Giorno(QDate data, const QString& ora) {
    const QDateTime t(data, QTime::fromString(ora, QStringLiteral("HH:mm:ss")),
                      QTimeZone("Europe/Rome"));
    return 2440587.5 + double(t.toSecsSinceEpoch()) / 86400;
}

double Scarto(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

} // namespace

class ProvaListaEventi : public QObject {
    Q_OBJECT

  private slots:
    // Each row marked with why it cannot be watched: the close conjunction by its distance
    // from the Sun and the threshold; the transit seen by day from Rome and not from New
    // York, in night there; a greatest elongation well seen.
    void osservabili_data() {
        QTest::addColumn<QString>("luogo");
        QTest::addColumn<QDate>("primo");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<bool>("osservabile");
        QTest::addColumn<QString>("motivo");
        QTest::addRow("Mercurio e Venere a 0,5°, a 1,8° dal Sole")
            << "Roma" << QDate(2027, 8, 1) << "Mercurio in congiunzione con Venere (0,5°)"
            << false << "a 1,8° dal Sole, meno di 10°";
        QTest::addRow("congiunzione superiore")
            << "Roma" << QDate(2027, 8, 1) << "Venere in congiunzione superiore" << false
            << "a 1,2° dal Sole, meno di 10°";
        QTest::addRow("elongazione di Mercurio, settembre 2027")
            << "Roma" << QDate(2027, 9, 1) << "Mercurio alla massima elongazione est" << true
            << "";
        QTest::addRow("transito da Roma") << "Roma" << QDate(2032, 11, 1) << "Mercurio in transito sul Sole"
                                          << true << "";
        QTest::addRow("transito da New York")
            << "New York" << QDate(2032, 11, 1) << "Mercurio in transito sul Sole" << false
            << "Sole sotto l'orizzonte";
    }

    void osservabili() {
        QFETCH(QString, luogo);
        QFETCH(QDate, primo);
        QFETCH(QString, titolo);
        QFETCH(bool, osservabile);
        QFETCH(QString, motivo);
        ui::ModelloEventi m;
        m.Imposta(Dati(luogo == "Roma" ? ROMA : NEW_YORK, primo, 30));
        const int r = Riga(m, titolo);
        QVERIFY2(r >= 0, qPrintable(titolo));
        QCOMPARE(m.VoceDi(r).osservabile, osservabile);
        QCOMPARE(m.VoceDi(r).motivo, motivo);
        const QString colonna =
            m.data(m.index(r, ui::ModelloEventi::Osservabile), Qt::DisplayRole).toString();
        QCOMPARE(colonna, osservabile ? QString("sì") : "no: " + motivo);
    }

    // The occultation's row: disappearance I-II and reappearance III-IV to the second in
    // Rome's clock within 15 seconds of the DE431 contacts (ERFA's Moon puts them 1 to 8
    // seconds away); the position angles within a degree and a half of PyEphem's (166.0,
    // 273.5 at the program's own contacts), in at the bright limb, out at the dark one; the
    // row dated by the disappearance.
    void occultazione() {
        ui::ModelloEventi m;
        m.Imposta(Dati(ROMA, QDate(2023, 11, 1), 30));
        const int r = Riga(m, "La Luna occulta Venere (di giorno)");
        QVERIFY(r >= 0);
        const auto& v = m.VoceDi(r);
        const QRegularExpression forma(QStringLiteral(
            "scompare (\\d\\d:\\d\\d:\\d\\d)–(\\d\\d:\\d\\d:\\d\\d) \\(lembo (\\w+), AP (\\d+)°\\), "
            "riappare (\\d\\d:\\d\\d:\\d\\d)–(\\d\\d:\\d\\d:\\d\\d) \\(lembo (\\w+), AP (\\d+)°\\)$"));
        const auto trovato = forma.match(v.titolo);
        QVERIFY2(trovato.hasMatch(), qPrintable(v.titolo));
        const QDate giorno(2023, 11, 9);
        // tools/riferimenti_occultazioni.py: I, II, III, IV from Rome.
        const double de431[] = {2460257.9281273, 2460257.9289680, 2460257.9754900,
                                2460257.9762684};
        const int gruppi[] = {1, 2, 5, 6};
        for (int k = 0; k < 4; ++k) {
            const double t = Giorno(giorno, trovato.captured(gruppi[k]));
            QVERIFY2(std::fabs(t - de431[k]) * 86400 <= 15,
                     qPrintable(trovato.captured(gruppi[k]) + " " + QString::number((t - de431[k]) * 86400)));
        }
        QCOMPARE(trovato.captured(3), QString("luminoso"));
        QCOMPARE(trovato.captured(7), QString("scuro"));
        QVERIFY2(Scarto(trovato.captured(4).toDouble(), 165.439) < 1.5, qPrintable(v.titolo));
        QVERIFY2(Scarto(trovato.captured(8).toDouble(), 273.999) < 1.5, qPrintable(v.titolo));
        QVERIFY2(std::fabs(v.istante - de431[0]) * 86400 <= 15, qPrintable(v.quando));
        QCOMPARE(v.data, giorno);
        QVERIFY(v.osservabile);
        QVERIFY2(v.dettagli.contains("lembo luminoso, AP "), qPrintable(v.dettagli));
    }

    // The filters: one planet, one kind, only what can be watched; the count said above.
    void filtri() {
        ui::ListaEventi lista;
        lista.Imposta(Dati(ROMA, QDate(2027, 8, 1), 60));
        const ui::ModelloEventi& m = *lista.Modello();
        const int tutte = m.rowCount();
        QVERIFY(tutte > 5);
        QCOMPARE(int(lista.RigheMostrate().size()), tutte);
        auto* pianeta = lista.findChild<QComboBox*>("FiltroPianeta");
        auto* genere = lista.findChild<QComboBox*>("FiltroGenere");
        auto* solo = lista.findChild<QCheckBox*>("SoloOsservabili");
        QVERIFY(pianeta && genere && solo);

        pianeta->setCurrentIndex(pianeta->findText("Venere"));
        QVERIFY(!lista.RigheMostrate().empty());
        for (int r : lista.RigheMostrate()) {
            QCOMPARE(m.VoceDi(r).pianeta, cielo::Pianeta::Venere);
        }
        pianeta->setCurrentIndex(0);

        genere->setCurrentIndex(genere->findText("Congiunzioni col Sole"));
        QVERIFY(!lista.RigheMostrate().empty());
        for (int r : lista.RigheMostrate()) {
            QCOMPARE(m.VoceDi(r).genere, ui::ModelloEventi::Genere::CongiunzioneSole);
        }
        genere->setCurrentIndex(0);

        const int vicina = Riga(m, "Mercurio in congiunzione con Venere");
        QVERIFY(vicina >= 0);
        solo->setChecked(true);
        const auto mostrate = lista.RigheMostrate();
        QVERIFY(!mostrate.empty());
        QVERIFY(int(mostrate.size()) < tutte);
        QVERIFY(std::find(mostrate.begin(), mostrate.end(), vicina) == mostrate.end());
        for (int r : mostrate) {
            QVERIFY(m.VoceDi(r).osservabile);
        }
        QVERIFY2(lista.findChild<QLabel*>("NotaEventi")
                     ->text()
                     .startsWith(QStringLiteral("%1 eventi su %2").arg(mostrate.size()).arg(tutte)),
                 qPrintable(lista.findChild<QLabel*>("NotaEventi")->text()));
        // The calendar of what is shown.
        const std::string calendario = m.Calendario(2461000, mostrate);
        std::size_t voci = 0;
        for (std::size_t i = 0; (i = calendario.find("BEGIN:VEVENT", i)) != std::string::npos; ++i) {
            ++voci;
        }
        QCOMPARE(voci, mostrate.size());
    }

    // The calendar: a reminder 30 minutes before each event unless another lead time or none
    // is chosen; a transit the place cannot watch says so and why in its title.
    void calendario() {
        ui::ListaEventi lista;
        lista.Imposta(Dati(NEW_YORK, QDate(2032, 11, 1), 30));
        QCOMPARE(lista.Promemoria(), std::optional(30));
        const ui::ModelloEventi& m = *lista.Modello();
        const auto conta = [](const QString& testo, const QString& cosa) {
            return testo.count(cosa);
        };
        const QString con = QString::fromStdString(
            m.Calendario(2463000, lista.RigheMostrate(), lista.Promemoria()));
        const int voci = conta(con, "BEGIN:VEVENT");
        QVERIFY(voci > 0);
        QCOMPARE(voci, m.rowCount());
        QCOMPARE(conta(con, "BEGIN:VALARM\r\nACTION:DISPLAY\r\n"), voci);
        QCOMPARE(conta(con, "TRIGGER:-PT30M\r\n"), voci);
        QVERIFY2(QString(con).replace("\r\n ", "").contains(
                     "SUMMARY:Mercurio in transito sul Sole (non osservabile dal luogo: Sole "
                     "sotto l'orizzonte)\r\n"),
                 qPrintable(con));
        auto* promemoria = lista.findChild<QComboBox*>("Promemoria");
        promemoria->setCurrentIndex(promemoria->findData(1440));
        QCOMPARE(conta(QString::fromStdString(
                           m.Calendario(2463000, lista.RigheMostrate(), lista.Promemoria())),
                       "TRIGGER:-PT1440M\r\n"),
                 voci);
        promemoria->setCurrentIndex(0);
        QCOMPARE(lista.Promemoria(), std::nullopt);
        QVERIFY(!QString::fromStdString(m.Calendario(2463000, lista.RigheMostrate(),
                                                     lista.Promemoria()))
                     .contains("VALARM"));
    }
};

QTEST_MAIN(ProvaListaEventi)
#include "test_lista_eventi.moc"
