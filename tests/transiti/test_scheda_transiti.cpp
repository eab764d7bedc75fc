// The apparitions window's "Transiti" page, offscreen: the transits of the span and planets
// chosen (published dates), the contacts table of the selected one from the place against
// the DE431 reference on the zone's clock, the view and the exports (PNG, SVG, CSV, and an
// unwritable file refused in Italian), a search overtaken by a later one, the same place
// given again keeping the selection, and the page in the window with the window's place.
#include "grafici/transito.h"
#include "luogo/luogo.h"
#include "tests/transiti/riferimenti.h"
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/apparizioni/schedatransiti.h"
#include "ui/applicazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double MINUTO = 1.0 / 1440;

const luogo::LuogoNominato ROMA{QStringLiteral("Roma"), {41.9028, 12.4964, 20}, "Europe/Rome"};

// The zones of the reference's places.
QByteArray FusoDi(const QString& luogo) {
    static const QMap<QString, QByteArray> FUSI{
        {QStringLiteral("Roma"), "Europe/Rome"},        {QStringLiteral("New York"), "America/New_York"},
        {QStringLiteral("Sydney"), "Australia/Sydney"}, {QStringLiteral("Pechino"), "Asia/Shanghai"},
        {QStringLiteral("Tahiti"), "Pacific/Tahiti"},   {QStringLiteral("Tromsø"), "Europe/Oslo"},
        {QStringLiteral("Quito"), "America/Guayaquil"}};
    return FUSI.value(luogo);
}

// The page with its controls set before the place is given, so that one search runs;
// waits for it. Returns: none when the search did not end in time.
std::unique_ptr<ui::SchedaTransiti> Cerca(const luogo::LuogoNominato& luogo, int dal, int anni,
                                          int pianeta) {
    auto scheda = std::make_unique<ui::SchedaTransiti>();
    scheda->findChild<QSpinBox*>(QStringLiteral("TransitiDal"))->setValue(dal);
    scheda->findChild<QSpinBox*>(QStringLiteral("TransitiAnni"))->setValue(anni);
    scheda->findChild<QComboBox*>(QStringLiteral("TransitiPianeta"))->setCurrentIndex(pianeta);
    QSignalSpy cercati(scheda.get(), &ui::SchedaTransiti::Cercati);
    scheda->ImpostaLuogo(luogo);
    if (!cercati.wait(30000)) {
        return nullptr;
    }
    return scheda;
}

QTableWidget* Tabella(const QWidget& scheda, const char* nome) {
    return scheda.findChild<QTableWidget*>(QString::fromUtf8(nome));
}

// The list's rows as "date planet visible".
QStringList Righe(const QWidget& scheda) {
    const QTableWidget* elenco = Tabella(scheda, "ElencoTransiti");
    QStringList righe;
    for (int r = 0; r < elenco->rowCount(); ++r) {
        righe << elenco->item(r, 0)->text() + QLatin1Char(' ') + elenco->item(r, 1)->text();
    }
    return righe;
}

// A time of the contacts table, "07:41:15" or "23:58:02 (-1)", on the given date and clock.
QDateTime Momento(const QString& testo, QDate giorno, const QTimeZone& fuso) {
    const QRegularExpression forma(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d)(?: \\(([+-]\\d+)\\))?$"));
    const QRegularExpressionMatch parti = forma.match(testo);
    if (!parti.hasMatch()) {
        return {};
    }
    return QDateTime(giorno.addDays(parti.captured(2).toInt()),
                     QTime::fromString(parti.captured(1), QStringLiteral("HH:mm:ss")), fuso);
}

// A number of the contacts table, "12,3°", or none for "—".
std::optional<double> Gradi(const QString& testo) {
    bool ok = false;
    const double x = QLocale(QLocale::Italian).toDouble(QString(testo).remove(QChar(0xB0)), &ok);
    return ok ? std::optional(x) : std::nullopt;
}

// Given: a picture of a transit. Returns: how far the centre of the planet's path from the
// place (its dark blue) lies below the centre of the Sun's disc (its light yellow), pixels;
// negative above it.
double PercorsoSottoIlCentro(const QImage& immagine) {
    double soleY = 0;
    double sole = 0;
    double percorsoY = 0;
    double percorso = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            if (c.red() > 245 && std::abs(c.green() - 236) < 8 && std::abs(c.blue() - 170) < 12) {
                soleY += y;
                ++sole;
            } else if (c.red() < 60 && c.green() < 90 && c.blue() > 120) {
                percorsoY += y;
                ++percorso;
            }
        }
    }
    return sole > 0 && percorso > 0 ? percorsoY / percorso - soleY / sole : NAN;
}

QString Visibile(const prove::RiferimentoDalLuogo& r) {
    int sopra = 0;
    int presenti = 0;
    for (int k = 0; k < cielo::CONTATTI; ++k) {
        if (r.istanti[k] != 0) {
            ++presenti;
            sopra += r.altezzaSole[k] > cielo::ALTEZZA_SOLE_SORTO;
        }
    }
    return sopra == presenti ? QStringLiteral("intero")
           : sopra == 0      ? QStringLiteral("no")
                             : QStringLiteral("in parte");
}

} // namespace

class ProvaSchedaTransiti : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::PreparaApplicazione(*qApp); }

    void elenco_data() {
        QTest::addColumn<int>("dal");
        QTest::addColumn<int>("anni");
        QTest::addColumn<int>("pianeta"); // 0 both, 1 Mercury, 2 Venus
        QTest::addColumn<QStringList>("attese");
        QTest::addColumn<QString>("stato");
        // Espenak's catalogues, dates of greatest transit in Rome's clock.
        QTest::newRow("Mercurio e Venere, 2030-2049")
            << 2030 << 20 << 0
            << QStringList{"13/11/2032 Mercurio", "07/11/2039 Mercurio", "07/05/2049 Mercurio"}
            << "3 transiti.";
        QTest::newRow("solo Venere, 2100-2129") << 2100 << 30 << 2
                                                << QStringList{"11/12/2117 Venere", "08/12/2125 Venere"}
                                                << "2 transiti.";
        QTest::newRow("solo Mercurio, 2004-2012") << 2004 << 9 << 1
                                                  << QStringList{"08/11/2006 Mercurio"}
                                                  << "1 transiti.";
        QTest::newRow("Venere, nessuno in cinque anni") << 2030 << 5 << 2 << QStringList{}
                                                        << "0 transiti.";
        QTest::newRow("fino alla fine dei calcoli precisi")
            << 2990 << 100 << 2 << QStringList{}
            << "0 transiti (fino al 1° gennaio 3000, fine dei calcoli precisi).";
    }
    // The span and the planets chosen give the published transits and no other; the status
    // says how many and where the span was cut; with none, nothing to export.
    void elenco() {
        QFETCH(int, dal);
        QFETCH(int, anni);
        QFETCH(int, pianeta);
        QFETCH(QStringList, attese);
        QFETCH(QString, stato);
        const auto scheda = Cerca(ROMA, dal, anni, pianeta);
        QVERIFY(scheda);
        QCOMPARE(Righe(*scheda), attese);
        QCOMPARE(scheda->findChild<QLabel*>(QStringLiteral("StatoTransiti"))->text(), stato);
        QCOMPARE(scheda->Selezionato().has_value(), !attese.isEmpty());
        if (attese.isEmpty()) {
            QTemporaryDir cartella;
            const QString file = cartella.filePath(QStringLiteral("t.png"));
            QVERIFY(!scheda->EsportaImmagine(file).isEmpty());
            QVERIFY(!QFile::exists(file));
        }
    }

    void contatti_data() {
        QTest::addColumn<int>("indice");
        for (std::size_t n = 0; n < prove::DAL_LUOGO.size(); ++n) {
            const auto& r = prove::DAL_LUOGO[n];
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromUtf8(r.luogo)).arg(
                luogo::Momento(r.istanti[cielo::MASSIMO]).date().year())))
                << int(n);
        }
    }
    // The selected transit's contacts from the place, in the zone's clock and in UT, and the
    // Sun's altitude at each, as the DE431 reference has them: a minute for Mercury, two for
    // Venus, five when grazing; a contact that does not happen is a dash. The list says how
    // much of it is seen.
    void contatti() {
        QFETCH(int, indice);
        const prove::RiferimentoDalLuogo& r = prove::DAL_LUOGO[std::size_t(indice)];
        const QByteArray fuso = FusoDi(QString::fromUtf8(r.luogo));
        QVERIFY(QTimeZone(fuso).isValid());
        const luogo::LuogoNominato luogo{
            QString::fromUtf8(r.luogo),
            {r.osservatore.latitudine, r.osservatore.longitudine, r.osservatore.quota}, fuso};
        const int anno = luogo::Momento(r.istanti[cielo::MASSIMO]).date().year();
        const auto scheda = Cerca(luogo, anno, 1, r.pianeta == posizioni::Corpo::Mercurio ? 1 : 2);
        QVERIFY(scheda);
        QCOMPARE(scheda->Elenco().size(), std::size_t(1));
        QCOMPARE(Tabella(*scheda, "ElencoTransiti")->item(0, 2)->text(), Visibile(r));
        const bool radente =
            r.separazione >
            0.95 * cielo::PostoEsatto(r.pianeta, r.istanti[cielo::MASSIMO], std::nullopt).raggioSole;
        const double tolleranza =
            (radente ? 5 : r.pianeta == posizioni::Corpo::Mercurio ? 1 : 2) * MINUTO;
        const QTableWidget* contatti = Tabella(*scheda, "ContattiTransito");
        // The list's date is the geocentric greatest transit's on the zone's clock.
        const QDate giorno = QDate::fromString(Tabella(*scheda, "ElencoTransiti")->item(0, 0)->text(),
                                               QStringLiteral("dd/MM/yyyy"));
        const double massimo = *scheda->Elenco().front().geocentrico.istanti[cielo::MASSIMO];
        QCOMPARE(giorno, luogo::Momento(massimo).toTimeZone(QTimeZone(fuso)).date());
        const QDate giornoUt = luogo::Momento(massimo).toUTC().date();
        QCOMPARE(contatti->rowCount(), cielo::CONTATTI);
        for (int k = 0; k < cielo::CONTATTI; ++k) {
            const QString locale = contatti->item(k, 1)->text();
            const QString ut = contatti->item(k, 2)->text();
            if (r.istanti[k] == 0) {
                QCOMPARE(locale, QStringLiteral("—"));
                QCOMPARE(contatti->item(k, 3)->text(), QStringLiteral("—"));
                continue;
            }
            const QDateTime nelFuso = Momento(locale, giorno, QTimeZone(fuso));
            QVERIFY2(nelFuso.isValid(), qPrintable(locale));
            QVERIFY2(std::abs(luogo::GiornoGiuliano(nelFuso) - r.istanti[k]) < tolleranza,
                     qPrintable(QStringLiteral("contatto %1: %2, atteso %3")
                                    .arg(k)
                                    .arg(locale, luogo::Momento(r.istanti[k])
                                                     .toTimeZone(QTimeZone(fuso))
                                                     .toString())));
            // The UT column is the same moment.
            QCOMPARE(Momento(ut, giornoUt, QTimeZone::utc()), nelFuso);
            const std::optional<double> altezza = Gradi(contatti->item(k, 3)->text());
            QVERIFY(altezza);
            // A tenth of a degree beyond what the Sun moves (a quarter of a degree a minute)
            // over the difference of the moments, and the table's rounding.
            const double scarto = std::abs(luogo::GiornoGiuliano(nelFuso) - r.istanti[k]);
            QVERIFY2(std::abs(*altezza - r.altezzaSole[k]) <= 0.15 + 0.25 * scarto / MINUTO,
                     qPrintable(contatti->item(k, 3)->text()));
            QVERIFY(Gradi(contatti->item(k, 4)->text()));
        }
    }

    // Choosing another transit draws it and lists its contacts.
    void sceltaDiUnAltro() {
        const auto scheda = Cerca(ROMA, 2030, 20, 1);
        QVERIFY(scheda);
        QTableWidget* elenco = Tabella(*scheda, "ElencoTransiti");
        QCOMPARE(elenco->rowCount(), 3);
        const QString prima = Tabella(*scheda, "ContattiTransito")->item(2, 1)->text();
        QCOMPARE(prima, scheda->Selezionato()->ore[cielo::MASSIMO]);
        elenco->selectRow(1);
        QCOMPARE(*scheda->Selezionato()->transito.geocentrico.istanti[cielo::MASSIMO],
                 *scheda->Elenco()[1].geocentrico.istanti[cielo::MASSIMO]);
        QCOMPARE(Tabella(*scheda, "ContattiTransito")->item(2, 1)->text(),
                 scheda->Selezionato()->ore[cielo::MASSIMO]);
        QCOMPARE(Tabella(*scheda, "ElencoTransiti")->item(1, 0)->text(), QStringLiteral("07/11/2039"));
        QVERIFY(Tabella(*scheda, "ContattiTransito")->item(2, 1)->text() != prima);
    }

    // Searches follow each other faster than they end: the list is the last one's, whichever
    // ends first.
    void ricercaSuperata() {
        const auto scheda = Cerca(ROMA, 2030, 20, 0);
        QVERIFY(scheda);
        QSignalSpy cercati(scheda.get(), &ui::SchedaTransiti::Cercati);
        // A long span first, then a short one: the first ends last.
        scheda->findChild<QSpinBox*>(QStringLiteral("TransitiAnni"))->setValue(2000);
        scheda->findChild<QSpinBox*>(QStringLiteral("TransitiDal"))->setValue(2100);
        scheda->findChild<QSpinBox*>(QStringLiteral("TransitiAnni"))->setValue(30);
        scheda->findChild<QComboBox*>(QStringLiteral("TransitiPianeta"))->setCurrentIndex(2);
        QVERIFY(cercati.wait(30000));
        QTest::qWait(1500); // the earlier searches end too, and must change nothing
        QCOMPARE(cercati.count(), 1);
        QCOMPARE(Righe(*scheda), (QStringList{"11/12/2117 Venere", "08/12/2125 Venere"}));
    }

    // The window gives its place again at every recompute: the same place searches nothing
    // and keeps the transit chosen; another place searches again, the same transit chosen.
    void stessoLuogo() {
        const auto scheda = Cerca(ROMA, 2030, 20, 1);
        QVERIFY(scheda);
        Tabella(*scheda, "ElencoTransiti")->selectRow(2);
        QSignalSpy cercati(scheda.get(), &ui::SchedaTransiti::Cercati);
        scheda->ImpostaLuogo(ROMA);
        QTest::qWait(500);
        QCOMPARE(cercati.count(), 0);
        QCOMPARE(Tabella(*scheda, "ElencoTransiti")->currentRow(), 2);
        scheda->ImpostaLuogo({QStringLiteral("Sydney"), {-33.8688, 151.2093, 40}, "Australia/Sydney"});
        QVERIFY(cercati.wait(30000));
        QCOMPARE(Tabella(*scheda, "ElencoTransiti")->currentRow(), 2);
        QCOMPARE(scheda->Selezionato()->luogo.latitudine, -33.8688);
    }

    // The picture as the eye sees it or turned half round; the exports follow the view, a
    // PNG of the page's size and an SVG that renders; a file that cannot be written is
    // refused in Italian with its name, nothing left behind.
    void esportazioni() {
        const auto scheda = Cerca(ROMA, 2032, 1, 1);
        QVERIFY(scheda);
        QTemporaryDir cartella;
        const QString occhio = cartella.filePath(QStringLiteral("occhio.png"));
        const QString telescopio = cartella.filePath(QStringLiteral("telescopio.png"));
        const QString svg = cartella.filePath(QStringLiteral("transito.svg"));
        QCOMPARE(scheda->EsportaImmagine(occhio), QString());
        auto* vista = scheda->findChild<QCheckBox*>(QStringLiteral("TransitiTelescopio"));
        auto* disegno = scheda->findChild<ui::DisegnoTransito*>();
        disegno->resize(500, 540);
        const QImage primaVista = disegno->grab().toImage();
        vista->setChecked(true);
        QVERIFY(disegno->grab().toImage() != primaVista);
        QCOMPARE(scheda->EsportaImmagine(telescopio), QString());
        QCOMPARE(scheda->EsportaImmagine(svg), QString());
        const QImage a(occhio);
        const QImage b(telescopio);
        QCOMPARE(a.size(), grafici::PAGINA_TRANSITO * 2); // two pixels a logical pixel
        QCOMPARE(b.size(), grafici::PAGINA_TRANSITO * 2);
        // 13 November 2032 from Rome: the path crosses the northern half of the disc, above
        // its centre as the eye sees it, below it turned half round.
        QVERIFY2(PercorsoSottoIlCentro(a) < -100, qPrintable(QString::number(PercorsoSottoIlCentro(a))));
        QVERIFY2(PercorsoSottoIlCentro(b) > 100, qPrintable(QString::number(PercorsoSottoIlCentro(b))));
        QSvgRenderer lettore(svg);
        QVERIFY(lettore.isValid());
        const QString impossibile = QStringLiteral("/nessuna/cartella/transito.png");
        const QString errore = scheda->EsportaImmagine(impossibile);
        QVERIFY2(errore.startsWith(QStringLiteral("impossibile scrivere ")) &&
                     errore.contains(impossibile),
                 qPrintable(errore));
        QVERIFY(!QFile::exists(impossibile));
    }

    // The CSV: a line a contact that happens from the place, for every listed transit.
    void esportazioneCsv() {
        const auto scheda = Cerca(ROMA, 2030, 20, 0);
        QVERIFY(scheda);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("transiti.csv"));
        QCOMPARE(scheda->EsportaCsv(file), QString());
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList linee = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linee.front(),
                 QStringLiteral("pianeta,momento,ora_locale,ut,altezza_sole,azimut_sole,visibile"));
        QCOMPARE(linee.size(), 1 + 3 * cielo::CONTATTI);
        QVERIFY(linee[3].startsWith(QStringLiteral("mercurio,massimo,2032-11-13T")));
        QVERIFY(linee[3].endsWith(QStringLiteral(",intero")));
        QVERIFY(!scheda->EsportaCsv(QStringLiteral("/nessuna/cartella/t.csv")).isEmpty());
    }

    // In the window: the page is there and searches the next hundred years from the window's
    // place.
    void nellaFinestra() {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        ui::FinestraApparizioni finestra;
        auto* scheda = finestra.findChild<ui::SchedaTransiti*>();
        QVERIFY(scheda);
        QSignalSpy cercati(scheda, &ui::SchedaTransiti::Cercati);
        finestra.show();
        QVERIFY(cercati.wait(30000));
        auto* pagine = finestra.findChild<QTabWidget*>();
        QVERIFY(pagine->indexOf(scheda) >= 0);
        QCOMPARE(pagine->tabText(pagine->indexOf(scheda)), QStringLiteral("&Transiti"));
        QCOMPARE(scheda->findChild<QSpinBox*>(QStringLiteral("TransitiDal"))->value(),
                 QDate::currentDate().year());
        QCOMPARE(scheda->findChild<QSpinBox*>(QStringLiteral("TransitiAnni"))->value(), 100);
        // Mercury passes about thirteen times a century.
        QVERIFY(scheda->Elenco().size() >= 12);
        const double primo = *scheda->Elenco().front().geocentrico.istanti[cielo::MASSIMO];
        QVERIFY(luogo::Momento(primo).date().year() >= QDate::currentDate().year());
    }
};

QTEST_MAIN(ProvaSchedaTransiti)
#include "test_scheda_transiti.moc"
