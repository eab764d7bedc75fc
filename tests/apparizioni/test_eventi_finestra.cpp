// The almanac in the apparitions window, offscreen in Europe/Rome: the "Eventi" list against
// published instants and in the place's clock, a chosen event opening its day, the charts'
// dated labels never overlapping nor drawn for dates out of view at every range and at a
// small and a large window, the magnitude curve near the Sun and beyond its axis, the
// greatest brilliancy dated, and the list written as an iCalendar file.
#include "grafici/etichette.h"
#include "grafici/segni.h"
#include "grafici/serie.h"
#include "grafici/stile.h"
#include "luogo/luogo.h"
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/apparizioni/listaeventi.h"
#include "ui/apparizioni/moduloluogo.h"
#include "ui/apparizioni/vistagrafici.h"
#include "ui/applicazione.h"

#include <QComboBox>
#include "ui/apparizioni/campodata.h"
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using grafici::Tavola;

const luogo::LuogoNominato ROMA{QStringLiteral("Roma"), {41.9, 12.4833, 0}, "Europe/Rome"};

double Istante(const char* iso) {
    return luogo::GiornoGiuliano(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate));
}

grafici::Sovrapposizione* SovrapposizioneDi(QChart* grafico) {
    for (QGraphicsItem* figlio : grafico->childItems()) {
        if (auto* s = dynamic_cast<grafici::Sovrapposizione*>(figlio)) {
            return s;
        }
    }
    qFatal("sovrapposizione mancante");
    return nullptr;
}

} // namespace

class ProvaEventiFinestra : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::FinestraApparizioni> finestra_;

    ui::FinestraApparizioni& F() { return *finestra_; }
    ui::ModelloEventi& Eventi() { return *F().Eventi()->Modello(); }

    // The range from a first date for one of the window's lengths, then its figures.
    bool Intervallo(QDate primo, int durata) {
        const auto prima = F().Dati();
        F().findChild<ui::CampoData*>("Inizio")->setDate(primo);
        F().findChild<QComboBox*>("Durata")->setCurrentIndex(durata);
        F().Ricalcola();
        return QTest::qWaitFor([&] { return F().Dati() && F().Dati() != prima; }, 60000) &&
               F().Dati()->richiesta.primo == primo;
    }

    // The row of the list whose title starts so and whose instant is nearest that given.
    int Riga(const QString& titolo, double istante) {
        int migliore = -1;
        for (int r = 0; r < Eventi().rowCount(); ++r) {
            const auto& v = Eventi().VoceDi(r);
            if (v.titolo.startsWith(titolo) &&
                (migliore < 0 ||
                 std::abs(v.istante - istante) < std::abs(Eventi().VoceDi(migliore).istante - istante))) {
                migliore = r;
            }
        }
        return migliore;
    }

  private slots:
    void initTestCase() {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Rome"));
        ui::PreparaApplicazione(*qApp);
        finestra_ = std::make_unique<ui::FinestraApparizioni>();
        finestra_->resize(1366, 768);
        finestra_->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra_.get()));
        QVERIFY(QTest::qWaitFor([this] { return F().Dati() != nullptr; }, 60000));
        F().findChild<ui::ModuloLuogo*>()->Imposta(ROMA);
        QVERIFY(Intervallo(QDate(2024, 1, 1), 1));
    }

    void cleanupTestCase() { finestra_.reset(); }

    // Published instants (F. Espenak, "Astronomical Calendar 2024", astropixels.com: to the
    // hour UT, elongations to the tenth of a degree) found in the list, each row in Rome's
    // clock: an hour ahead of UT in winter, two in summer.
    void elencoDegliEventiNoti_data() {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("pubblicato");
        QTest::addColumn<int>("scarto"); // Rome's offset, seconds
        QTest::addRow("Mercurio elongazione est, marzo")
            << "Mercurio alla massima elongazione est (18,7°)" << "2024-03-24T23:00:00Z" << 3600;
        QTest::addRow("Mercurio congiunzione inferiore, aprile")
            << "Mercurio in congiunzione inferiore" << "2024-04-11T23:00:00Z" << 7200;
        QTest::addRow("Mercurio elongazione ovest, maggio")
            << "Mercurio alla massima elongazione ovest (26,4°)" << "2024-05-09T22:00:00Z" << 7200;
        QTest::addRow("Venere congiunzione superiore, giugno")
            << "Venere in congiunzione superiore" << "2024-06-04T15:00:00Z" << 7200;
    }

    void elencoDegliEventiNoti() {
        QFETCH(QString, titolo);
        QFETCH(QString, pubblicato);
        QFETCH(int, scarto);
        const double atteso = Istante(qPrintable(pubblicato));
        const int r = Riga(titolo, atteso);
        QVERIFY2(r >= 0, qPrintable(titolo));
        const auto& v = Eventi().VoceDi(r);
        QVERIFY2(std::abs(v.istante - atteso) * 1440 <= 60, qPrintable(v.quando));
        // "lun 25/03/2024 00:23": the local reading, to the minute, of the instant.
        const QDateTime locale = QDateTime::fromString(v.quando.mid(4), "dd/MM/yyyy HH:mm");
        QVERIFY2(locale.isValid(), qPrintable(v.quando));
        const QDateTime utc = luogo::Momento(v.istante).addSecs(30);
        QCOMPARE(QDateTime(locale.date(), locale.time(), QTimeZone::utc()).toSecsSinceEpoch() -
                     QDateTime(utc.date(), QTime(utc.time().hour(), utc.time().minute()),
                               QTimeZone::utc()).toSecsSinceEpoch(),
                 qint64(scarto));
        QCOMPARE(v.data, locale.date());
        // Sorted by instant.
        for (int i = 1; i < Eventi().rowCount(); ++i) {
            QVERIFY(Eventi().VoceDi(i - 1).istante <= Eventi().VoceDi(i).istante);
        }
    }

    // Choosing an event puts the cursor on its local date and opens that day's panel; the
    // first falls on 12 April in Rome though it is 11 April in UT.
    void sceltaApreIlGiorno_data() {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("pubblicato");
        QTest::addColumn<QString>("giorno");
        QTest::addRow("dopo la mezzanotte locale")
            << "Mercurio in congiunzione inferiore" << "2024-04-11T23:00:00Z"
            << "venerdì 12 aprile 2024";
        QTest::addRow("d'estate") << "Venere in congiunzione superiore" << "2024-06-04T15:00:00Z"
                                  << "martedì 4 giugno 2024";
    }

    void sceltaApreIlGiorno() {
        QFETCH(QString, titolo);
        QFETCH(QString, pubblicato);
        QFETCH(QString, giorno);
        const int r = Riga(titolo, Istante(qPrintable(pubblicato)));
        QVERIFY(r >= 0);
        QTableView* tabella = F().Eventi()->Tabella();
        // The view shows the list through its filters.
        auto* filtro = qobject_cast<QSortFilterProxyModel*>(tabella->model());
        QVERIFY(filtro);
        tabella->setCurrentIndex(filtro->mapFromSource(Eventi().index(r, 0)));
        const QDate data = Eventi().VoceDi(r).data;
        QCOMPARE(F().Vista()->Cursore(), std::optional(data));
        const QString titoloPannello = F().findChild<QGroupBox*>("PannelloGiorno")->title();
        QVERIFY2(titoloPannello.endsWith(giorno), qPrintable(titoloPannello));
        // The charts show it.
        QVERIFY(F().Vista()->Tavola()->PrimaInquadrata() <= data);
        QVERIFY(data <= F().Vista()->Tavola()->UltimaInquadrata());
    }

    // The placing of labels alone: each beside its point, moved out or left out when the
    // place is taken, none for a point outside the area.
    void disposizione_data() {
        QTest::addColumn<QList<QPointF>>("punti");
        QTest::addColumn<QList<bool>>("posati");
        QTest::addRow("lontane") << QList<QPointF>{{100, 100}, {300, 100}}
                                 << QList<bool>{true, true};
        QTest::addRow("sullo stesso punto, la seconda spostata")
            << QList<QPointF>{{100, 100}, {100, 100}} << QList<bool>{true, true};
        QTest::addRow("fuori a sinistra e a destra")
            << QList<QPointF>{{5, 100}, {200, 100}, {450, 100}} << QList<bool>{false, true, false};
        QTest::addRow("troppe sullo stesso punto")
            << QList<QPointF>(12, QPointF(200, 100))
            << QList<bool>{true, true, true, true, true, true, true, true, false, false, false, false};
    }

    void disposizione() {
        QFETCH(QList<QPointF>, punti);
        QFETCH(QList<bool>, posati);
        const QRectF area(10, 20, 430, 160);
        std::vector<grafici::Ancora> ancore;
        for (const QPointF& p : punti) {
            ancore.push_back({p, QSizeF(40, 14), false});
        }
        const auto riquadri = grafici::DisponiEtichette(ancore, area);
        QCOMPARE(int(riquadri.size()), punti.size());
        for (int i = 0; i < punti.size(); ++i) {
            QCOMPARE(riquadri[i].has_value(), posati[i]);
            if (!riquadri[i]) {
                continue;
            }
            QVERIFY(area.contains(*riquadri[i]));
            QVERIFY(std::abs(riquadri[i]->center().x() - punti[i].x()) < 1);
            for (int j = 0; j < i; ++j) {
                QVERIFY(!riquadri[j] || !riquadri[j]->intersects(*riquadri[i]));
            }
        }
    }

    // In the window, at every length offered and a small and a large size, scrolled to the
    // start, the middle and the end: no label over another or out of its plot area, and none
    // whose point is out of view; the labels of the dates in view are drawn.
    void etichetteSenzaSovrapposizioni_data() {
        QTest::addColumn<int>("durata");
        QTest::addColumn<QSize>("lato");
        const char* const nomi[] = {"6 mesi", "1 anno", "2 anni", "5 anni"};
        for (int d = 0; d < 4; ++d) {
            for (const QSize lato : {QSize(1366, 768), QSize(1920, 1080)}) {
                QTest::addRow("%s, %dx%d", nomi[d], lato.width(), lato.height()) << d << lato;
            }
        }
    }

    void etichetteSenzaSovrapposizioni() {
        QFETCH(int, durata);
        QFETCH(QSize, lato);
        F().resize(lato);
        QVERIFY(Intervallo(QDate(2024, 1, 1), durata));
        QVERIFY(F().Dati()->almanacco);
        QScrollBar* barra = F().Vista()->Barra();
        for (const int posizione : {barra->minimum(), (barra->minimum() + barra->maximum()) / 2,
                                    barra->maximum()}) {
            barra->setValue(posizione);
            QCoreApplication::processEvents();
            F().Vista()->Tavola()->Allinea();
            int disegnate = 0;
            for (const auto quale : {Tavola::Elongazione, Tavola::Magnitudine}) {
                QChart* grafico = F().Vista()->Tavola()->Grafico(quale);
                const QRectF area = grafico->plotArea();
                const auto* s = SovrapposizioneDi(grafico);
                const auto riquadri = s->Riquadri();
                QCOMPARE(riquadri.size(), s->Elenco().size());
                for (std::size_t i = 0; i < riquadri.size(); ++i) {
                    const double x = grafico->mapToPosition(s->Elenco()[i].valore).x();
                    if (!riquadri[i]) {
                        continue;
                    }
                    ++disegnate;
                    QVERIFY2(area.contains(*riquadri[i]), qPrintable(s->Elenco()[i].testo));
                    QVERIFY2(x >= area.left() && x <= area.right(),
                             qPrintable(s->Elenco()[i].testo));
                    for (std::size_t j = 0; j < i; ++j) {
                        QVERIFY2(!riquadri[j] || !riquadri[j]->intersects(*riquadri[i]),
                                 qPrintable(s->Elenco()[i].testo + " / " + s->Elenco()[j].testo));
                    }
                }
            }
            QVERIFY(disegnate > 0);
        }
    }

    // Within 10 degrees of the Sun the magnitude line is faint and dashed, elsewhere full;
    // Mercury's runs fainter than the axis's end say how faint at the end.
    void magnitudineVicinoAlSole() {
        QVERIFY(Intervallo(QDate(2024, 1, 1), 1));
        const auto& dati = *F().Dati();
        QChart* grafico = F().Vista()->Tavola()->Grafico(Tavola::Magnitudine);
        for (const cielo::Pianeta p : cielo::PIANETI) {
            int vicini = 0, lontani = 0;
            for (QAbstractSeries* s : grafico->series()) {
                if (s->objectName() != grafici::NomeSerie("magnitudine", p)) {
                    continue;
                }
                const QPen penna = static_cast<QLineSeries*>(s)->pen();
                const bool velata = penna.style() == Qt::DashLine;
                QCOMPARE(penna.color().alpha() < 255, velata);
                for (const QPointF& punto : static_cast<QLineSeries*>(s)->points()) {
                    const auto i = dati.Indice(grafici::DataDellAscissa(punto.x()));
                    QVERIFY(i);
                    const double e = std::abs(dati.giorni[*i].pianeti[std::size_t(p)].elongazione);
                    QCOMPARE(e < grafici::ELONGAZIONE_ABBAGLIATA, velata);
                    ++(velata ? vicini : lontani);
                }
            }
            QVERIFY(vicini > 0 && lontani > 0);
        }
        // Mercury passes +4 near each inferior conjunction of the year.
        int oltre = 0;
        for (const auto& e : SovrapposizioneDi(grafico)->Elenco()) {
            if (e.testo.startsWith(QStringLiteral("\u2193 +"))) {
                ++oltre;
                QCOMPARE(e.valore.y(), grafici::MAGNITUDINE_FONDO);
                QVERIFY(grafici::Italiano().toDouble(e.testo.mid(3)) > grafici::MAGNITUDINE_FONDO);
            }
        }
        QVERIFY(oltre >= 3);
    }

    // Venus's greatest brilliancy in 2025 (F. Espenak, "Astronomical Calendar 2025": 16
    // February and 24 April, by an older magnitude law: the maximum is so flat that laws a
    // few hundredths apart move it by days) marked on the magnitude chart and dated.
    void splendoreDatato() {
        QVERIFY(Intervallo(QDate(2025, 1, 1), 1));
        QChart* grafico = F().Vista()->Tavola()->Grafico(Tavola::Magnitudine);
        QList<QPointF> punti;
        for (QAbstractSeries* s : grafico->series()) {
            if (s->objectName() == grafici::NomeSegni("splendore", cielo::Pianeta::Venere)) {
                punti = static_cast<QScatterSeries*>(s)->points();
            }
        }
        QCOMPARE(punti.size(), 2);
        QStringList date;
        for (const auto& e : SovrapposizioneDi(grafico)->Elenco()) {
            date << e.testo;
        }
        const QDate pubblicate[] = {QDate(2025, 2, 16), QDate(2025, 4, 24)};
        for (int i = 0; i < 2; ++i) {
            const QDate data = grafici::DataDellAscissa(punti[i].x());
            QVERIFY2(std::abs(data.daysTo(pubblicate[i])) <= 4, qPrintable(data.toString()));
            const QString testo = grafici::Italiano().toString(data, "d MMM");
            QVERIFY2(date.contains(testo), qPrintable(testo + ": " + date.join(',')));
        }
    }

    // The list as a calendar: written whole, one VEVENT a row, the events' instants in UTC.
    void calendarioIcs() {
        QVERIFY(Intervallo(QDate(2024, 1, 1), 1));
        QTemporaryDir cartella;
        const QString file = cartella.filePath("eventi.ics");
        QCOMPARE(F().EsportaEventi(file), QString());
        QFile letto(file);
        QVERIFY(letto.open(QIODevice::ReadOnly));
        // Continuation lines joined back.
        const QString testo = QString::fromUtf8(letto.readAll()).replace("\r\n ", "");
        const QStringList righe = testo.split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(righe.first(), QString("BEGIN:VCALENDAR"));
        QCOMPARE(righe.last(), QString("END:VCALENDAR"));
        QCOMPARE(righe.filter(QRegularExpression("^BEGIN:VEVENT$")).size(), Eventi().rowCount());
        const int r = Riga("Mercurio alla massima elongazione est (18,7°)",
                           Istante("2024-03-24T23:00:00Z"));
        const QString inizio = luogo::Momento(Eventi().VoceDi(r).istante)
                                   .addMSecs(500)
                                   .toString("yyyyMMdd'T'HHmmss'Z'");
        const int dove = righe.indexOf("DTSTART:" + inizio);
        QVERIFY2(dove > 0, qPrintable(inizio));
        QCOMPARE(righe.at(dove + 1), QString("SUMMARY:Mercurio alla massima elongazione est "
                                             "(18\\,7°)"));
    }

    // A folder that is not there: the reason said, no file.
    void calendarioNonScritto() {
        const QString file = QDir::tempPath() + "/cartella-che-non-esiste-eventi/eventi.ics";
        QVERIFY(!F().EsportaEventi(file).isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // Not a check: with PIANETI_FOTO=FILE, the window at PIANETI_FOTO_LATO (default
    // 1366x768) over PIANETI_FOTO_DURATA (an index of the lengths, default a year) from
    // 1 January 2025, the "Eventi" page open on Venus's greatest brilliancy, saved for a
    // look or for the README. Run it alone (-functions lists the names).
    void fotografia() {
        const QString file = qEnvironmentVariable("PIANETI_FOTO");
        if (file.isEmpty()) {
            QSKIP("PIANETI_FOTO non impostata");
        }
        const QStringList lato =
            qEnvironmentVariable("PIANETI_FOTO_LATO", QStringLiteral("1366x768")).split('x');
        F().resize(lato.value(0).toInt(), lato.value(1).toInt());
        QVERIFY(Intervallo(QDate(2025, 1, 1), qEnvironmentVariableIntValue("PIANETI_FOTO_DURATA")));
        F().findChild<QTabWidget*>("Elenchi")->setCurrentIndex(1);
        const int r = Riga("Venere al massimo splendore", 0);
        QVERIFY(r >= 0);
        F().Eventi()->Tabella()->selectRow(r);
        QTest::qWait(300);
        QVERIFY(F().grab().save(file));
    }
};

QTEST_MAIN(ProvaEventiFinestra)
#include "test_eventi_finestra.moc"
