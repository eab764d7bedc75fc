// The apparitions window with real widgets, offscreen, in Europe/Rome with an empty
// settings folder: the first place, a change of place, invalid entries, the charts' series
// against the sky library, the table against effemeridi --apparizioni, the day panel and
// its discs, the keyboard, and the exports.
#include "cielo/apparizioni.h"
#include "cli/effemeridi.h"
#include "cli/opzioni.h"
#include "disegno/disegnopianeta.h"
#include "grafici/immagine.h"
#include "grafici/serie.h"
#include "grafici/stile.h"
#include "luogo/gazzettiere.h"
#include "posizioni/direzione.h"
#include "ui/apparizioni/campodata.h"
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/apparizioni/modelloapparizioni.h"
#include "ui/apparizioni/pannellogiorno.h"
#include "ui/apparizioni/vistadoveguardare.h"
#include "ui/apparizioni/vistagrafici.h"
#include "ui/apparizioni/vistaoculare.h"
#include "ui/applicazione.h"
#include "ui/riquadroimmagine.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAreaSeries>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <array>
#include <map>
#include <memory>
#include <sstream>

namespace {

using grafici::Tavola;

template <typename T> T* Controllo(QWidget& finestra, const QString& nome) {
    T* c = finestra.findChild<T*>(nome);
    if (c == nullptr) {
        qFatal("controllo mancante: %s", qPrintable(nome));
    }
    return c;
}

// Every point of the chart's series of that name (the runs of a broken line together),
// by their place on the date axis.
std::map<double, double> Punti(QChart* grafico, const QString& nome) {
    std::map<double, double> punti;
    for (QAbstractSeries* s : grafico->series()) {
        if (s->objectName() != nome) {
            continue;
        }
        for (const QPointF& p : static_cast<QXYSeries*>(s)->points()) {
            punti[p.x()] = p.y();
        }
    }
    return punti;
}

// The date and the first place asked for in every test that needs fixed figures.
const QDate PRIMO(2025, 1, 1);

// PyEphem's figures from Rome (tools/riferimenti_grafici.py).
struct RiferimentoGrafico {
    std::array<int, 3> data;
    // By planet: elongation at noon (degrees, east positive), altitude at the end and at
    // the start of civil twilight (degrees), magnitude at noon.
    std::array<std::array<double, 4>, 2> pianeti;
};

const RiferimentoGrafico RIFERIMENTI_GRAFICI[] = {
#include "tests/apparizioni/riferimenti_grafici.inc"
};

// The greatest elongations of 2025 as the almanacs give them (date in UT, degrees).
struct MassimaElongazione {
    cielo::Pianeta pianeta;
    QDate data;
    double elongazione; // east positive
};

const MassimaElongazione MASSIME_ELONGAZIONI_2025[] = {
    {cielo::Pianeta::Mercurio, QDate(2025, 3, 8), 18.2},
    {cielo::Pianeta::Mercurio, QDate(2025, 4, 21), -27.4},
    {cielo::Pianeta::Mercurio, QDate(2025, 7, 4), 25.9},
    {cielo::Pianeta::Mercurio, QDate(2025, 8, 19), -18.6},
    {cielo::Pianeta::Mercurio, QDate(2025, 10, 29), 23.9},
    {cielo::Pianeta::Mercurio, QDate(2025, 12, 7), -20.7},
    {cielo::Pianeta::Venere, QDate(2025, 1, 10), 47.2},
    {cielo::Pianeta::Venere, QDate(2025, 6, 1), -45.9},
};

struct Luogo {
    const char* nome;
    const char* latitudine;
    const char* longitudine;
    const char* fuso;
};

} // namespace

class ProvaApparizioni : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::FinestraApparizioni> finestra_;

    ui::FinestraApparizioni& F() { return *finestra_; }

    // Waits for the figures of the window's next computation, whatever started it.
    bool AttendiCalcolo(const std::shared_ptr<const grafici::DatiApparizioni>& prima) {
        return QTest::qWaitFor([&] { return F().Dati() && F().Dati() != prima; }, 20000);
    }

    // Types a text into a field as a user does (the old one selected and replaced).
    void Scrivi(const QString& nome, const QString& testo) {
        QWidget* campo = Controllo<QWidget>(F(), nome);
        auto* casella = qobject_cast<QLineEdit*>(campo);
        if (auto* tendina = qobject_cast<QComboBox*>(campo)) {
            casella = tendina->lineEdit();
        }
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    }

    // The place, the first date and the length, then the new figures.
    void Imposta(const Luogo& luogo, int durata = 1) {
        const auto prima = F().Dati();
        Scrivi("Nome", luogo.nome);
        Scrivi("Latitudine", luogo.latitudine);
        Scrivi("Longitudine", luogo.longitudine);
        Scrivi("Fuso", luogo.fuso);
        Controllo<ui::CampoData>(F(), "Inizio")->setDate(PRIMO);
        Controllo<QComboBox>(F(), "Durata")->setCurrentIndex(durata);
        F().Ricalcola();
        QVERIFY(AttendiCalcolo(prima));
        QCOMPARE(F().Dati()->richiesta.primo, PRIMO);
    }

  private slots:
    void initTestCase() {
        // An empty settings folder: nothing remembered.
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        // The apparitions by the minimum altitude, as effemeridi --criterio altezza gives them.
        QSettings(luogo::ORGANIZZAZIONE, luogo::APPLICAZIONE).setValue(luogo::CHIAVE_CRITERIO, 1);
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Rome"));
        ui::PreparaApplicazione(*qApp);
        finestra_ = std::make_unique<ui::FinestraApparizioni>();
        finestra_->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra_.get()));
        QVERIFY(AttendiCalcolo(nullptr));
    }

    void cleanupTestCase() { finestra_.reset(); }

    // First start: the principal city of the zone, Rome, named in Italian with the
    // gazetteer's coordinates (an atlas's 41°54' N, 12°30' E), said in the window, and not
    // yet remembered.
    void apreSullaCittaDelFuso() {
        QCOMPARE(Controllo<QLineEdit>(F(), "Nome")->text(), QString("Roma"));
        const cielo::Luogo& l = F().Dati()->richiesta.luogo.luogo;
        QVERIFY(std::abs(l.latitudine - (41 + 54 / 60.0)) < 0.05);
        QVERIFY(std::abs(l.longitudine - (12 + 30 / 60.0)) < 0.05);
        QCOMPARE(F().Dati()->richiesta.luogo.nome, QString("Roma"));
        QCOMPARE(F().Dati()->richiesta.luogo.fuso, QByteArray("Europe/Rome"));
        QCOMPARE(F().Dati()->richiesta.primo, QDate::currentDate());
        QCOMPARE(F().Dati()->giorni.size(),
                 std::size_t(QDate::currentDate().daysTo(QDate::currentDate().addYears(1))));
        const QLabel* nota = Controllo<QLabel>(F(), "NotaLuogo");
        QVERIFY(nota->isVisible());
        QVERIFY(nota->text().contains("Roma") && nota->text().contains("Europe/Rome"));
        QVERIFY(!luogo::LuogoRicordato());
    }

    // A place typed in: recomputed for it, and remembered for the next start and for
    // effemeridi.
    void cambioDiLuogoRicalcola() {
        Imposta({"Sydney", "33,87 S", "151,21", "Australia/Sydney"});
        const luogo::LuogoNominato& l = F().Dati()->richiesta.luogo;
        QCOMPARE(l.luogo.latitudine, -33.87);
        QCOMPARE(l.luogo.longitudine, 151.21);
        QCOMPARE(l.fuso, QByteArray("Australia/Sydney"));
        const auto ricordato = luogo::LuogoRicordato();
        QVERIFY(ricordato);
        QCOMPARE(ricordato->nome, QString("Sydney"));
        QCOMPARE(ricordato->luogo.latitudine, -33.87);
        QVERIFY(!Controllo<QLabel>(F(), "NotaLuogo")->isVisible());
    }

    // A town searched by name and chosen from the completion: its coordinates (an atlas's,
    // to the arc-minute) and zone are the new figures' and the remembered place's.
    void cercaUnaCitta_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<double>("longitudine");
        QTest::newRow("Milano") << "Milano" << 0 << "Milano" << "Europe/Rome" << 45 + 28 / 60.0
                                << 9 + 11 / 60.0;
        QTest::newRow("Sydney") << "Sydney" << 0 << "Sydney" << "Australia/Sydney"
                                << -(33 + 52 / 60.0) << 151 + 13 / 60.0;
        QTest::newRow("una città con l'accento, scritta senza") << "forli" << 0 << "Forlì"
                                                              << "Europe/Rome" << 44 + 13 / 60.0
                                                              << 12 + 3 / 60.0;
        QTest::newRow("Sydney in Nuova Scozia, la seconda dell'elenco")
            << "Sydney" << 1 << "Sydney" << "America/Glace_Bay" << 46 + 9 / 60.0
            << -(60 + 12 / 60.0);
        QTest::newRow("Monaco di Baviera") << "monaco di b" << 0 << "Monaco di Baviera"
                                           << "Europe/Berlin" << 48 + 8 / 60.0 << 11 + 34 / 60.0;
    }

    void cercaUnaCitta() {
        QFETCH(QString, testo);
        QFETCH(int, riga);
        QFETCH(QString, nome);
        QFETCH(QString, fuso);
        QFETCH(double, latitudine);
        QFETCH(double, longitudine);
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        const auto prima = F().Dati();
        Scrivi("Nome", testo);
        auto* campo = Controllo<QLineEdit>(F(), "Nome");
        QAbstractItemView* elenco = campo->completer()->popup();
        QVERIFY(elenco->isVisible());
        QVERIFY(elenco->model()->rowCount() > riga);
        elenco->setCurrentIndex(elenco->model()->index(riga, 0));
        QTest::keyClick(elenco, Qt::Key_Return);
        QVERIFY(AttendiCalcolo(prima));
        const luogo::LuogoNominato& l = F().Dati()->richiesta.luogo;
        QCOMPARE(l.nome, nome);
        QCOMPARE(campo->text(), nome);
        QCOMPARE(l.fuso, fuso.toLatin1());
        QCOMPARE(Controllo<QComboBox>(F(), "Fuso")->currentText(), fuso);
        QVERIFY2(std::abs(l.luogo.latitudine - latitudine) < 0.05,
                 qPrintable(QString::number(l.luogo.latitudine)));
        QVERIFY2(std::abs(l.luogo.longitudine - longitudine) < 0.05,
                 qPrintable(QString::number(l.luogo.longitudine)));
        const auto ricordato = luogo::LuogoRicordato();
        QVERIFY(ricordato);
        QCOMPARE(ricordato->nome, nome);
        QCOMPARE(ricordato->fuso, fuso.toLatin1());
        QCOMPARE(ricordato->luogo.latitudine, l.luogo.latitudine);
        // The note names the town with its region and country, so that towns of one name
        // are told apart.
        QVERIFY(Controllo<QLabel>(F(), "NotaLuogo")->text().startsWith(nome + " — "));
    }

    // A name typed and not chosen never stands over the old coordinates: nothing is
    // computed and the name's field says why; Enter takes the first town found; a name
    // the gazetteer lacks is kept once latitude and longitude are typed for it.
    void nomeNonScelto() {
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        const auto prima = F().Dati();
        Scrivi("Nome", "Milano");
        F().Ricalcola();
        QTest::qWait(800);
        QCOMPARE(F().Dati(), prima);
        QVERIFY(Controllo<QLabel>(F(), "ErroreNome")->text().startsWith("Scegliere la città"));
        QTest::keyClick(Controllo<QLineEdit>(F(), "Nome"), Qt::Key_Return);
        QVERIFY(AttendiCalcolo(prima));
        QCOMPARE(F().Dati()->richiesta.luogo.nome, QString("Milano"));
        QVERIFY(std::abs(F().Dati()->richiesta.luogo.luogo.latitudine - 45.47) < 0.05);
        QVERIFY(Controllo<QLabel>(F(), "ErroreNome")->text().isEmpty());

        const auto milano = F().Dati();
        Scrivi("Nome", "Casa mia sul colle");
        F().Ricalcola();
        QTest::qWait(800);
        QCOMPARE(F().Dati(), milano);
        QVERIFY(Controllo<QLabel>(F(), "ErroreNome")->text().startsWith("Nessuna città"));
        Scrivi("Latitudine", "45°40' N");
        F().Ricalcola();
        QVERIFY(AttendiCalcolo(milano));
        QCOMPARE(F().Dati()->richiesta.luogo.nome, QString("Casa mia sul colle"));
        QCOMPARE(F().Dati()->richiesta.luogo.luogo.latitudine, 45 + 40 / 60.0);
    }

    // A town chosen, then coordinates typed by hand away from it: the place is named after
    // where it now is, in the figures and the remembered place alike; typed back to the
    // town's, it is the town again. A name the user typed stays theirs (nomeNonScelto).
    void ilNomeSegueLeCoordinate_data() {
        QTest::addColumn<QString>("latitudine");
        QTest::addColumn<QString>("longitudine");
        QTest::addColumn<QString>("nome");
        // Milan's centre in an atlas, under half a kilometre from the gazetteer's.
        QTest::newRow("Milano") << "45°28'N" << "9°11'E" << "Milano";
        // 0.027 degrees east of Rome's centre at 41.9 degrees: 2 km.
        const cielo::Luogo roma = luogo::CercaCitta("Roma").front().luogo;
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        QTest::newRow("vicino a Roma") << italiano.toString(roma.latitudine, 'f', 5)
                                       << italiano.toString(roma.longitudine + 0.027, 'f', 5)
                                       << "a 2 km da Roma";
        QTest::newRow("in mezzo all'Atlantico") << "0" << "-30" << "Luogo personalizzato";
    }

    void ilNomeSegueLeCoordinate() {
        QFETCH(QString, latitudine);
        QFETCH(QString, longitudine);
        QFETCH(QString, nome);
        Imposta({"Sydney", "33,87 S", "151,21", "Australia/Sydney"});
        const auto sydney = F().Dati();
        Scrivi("Nome", "Roma");
        QTest::keyClick(Controllo<QLineEdit>(F(), "Nome"), Qt::Key_Return);
        QVERIFY(AttendiCalcolo(sydney));
        const auto roma = F().Dati();
        QCOMPARE(roma->richiesta.luogo.nome, QString("Roma"));
        const QString latRoma = Controllo<QLineEdit>(F(), "Latitudine")->text();
        const QString lonRoma = Controllo<QLineEdit>(F(), "Longitudine")->text();

        Scrivi("Latitudine", latitudine);
        Scrivi("Longitudine", longitudine);
        F().Ricalcola();
        QVERIFY(AttendiCalcolo(roma));
        QCOMPARE(Controllo<QLineEdit>(F(), "Nome")->text(), nome);
        QCOMPARE(F().Dati()->richiesta.luogo.nome, nome);
        QCOMPARE(luogo::LuogoRicordato()->nome, nome);

        const auto altrove = F().Dati();
        Scrivi("Latitudine", latRoma);
        Scrivi("Longitudine", lonRoma);
        F().Ricalcola();
        QVERIFY(AttendiCalcolo(altrove));
        QCOMPARE(F().Dati()->richiesta.luogo.nome, QString("Roma"));
    }

    // A name mistyped offers the towns it is near, one of which Enter does not take by
    // itself; the hint, above the fields, is never under the list, and no field moves as
    // hints come and go.
    void unNomeSbagliatoOffreQuelliVicini() {
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        auto* latitudine = Controllo<QLineEdit>(F(), "Latitudine");
        auto* nome = Controllo<QLineEdit>(F(), "Nome");
        const QPoint campoPrima = latitudine->mapTo(&F(), QPoint(0, 0));
        const QPoint nomePrima = nome->mapTo(&F(), QPoint(0, 0));
        const auto prima = F().Dati();
        Scrivi("Nome", "Milno");
        QAbstractItemView* elenco = nome->completer()->popup();
        QVERIFY(elenco->isVisible());
        QVERIFY(elenco->model()->rowCount() > 0);
        QCOMPARE(elenco->model()->index(0, 0).data().toString().left(13),
                 QString("Forse: Milano"));
        F().Ricalcola();
        QTest::qWait(300);
        const QLabel* errore = Controllo<QLabel>(F(), "ErroreNome");
        QVERIFY(errore->isVisible());
        QVERIFY(errore->text().contains("Forse: Milano?"));
        const QRect rigaErrore(errore->mapToGlobal(QPoint(0, 0)), errore->size());
        const QRect rigaElenco(elenco->mapToGlobal(QPoint(0, 0)), elenco->size());
        QVERIFY(!rigaErrore.intersects(rigaElenco));
        QCOMPARE(latitudine->mapTo(&F(), QPoint(0, 0)), campoPrima);
        QCOMPARE(nome->mapTo(&F(), QPoint(0, 0)), nomePrima);
        Scrivi("Latitudine", "novanta");
        F().Ricalcola();
        QTest::qWait(300);
        QVERIFY(Controllo<QLabel>(F(), "ErroreLatitudine")->isVisible());
        QCOMPARE(latitudine->mapTo(&F(), QPoint(0, 0)), campoPrima);
        QCOMPARE(F().Dati(), prima);
        // Chosen from the list, the near town is the place.
        Scrivi("Latitudine", "41,9");
        Scrivi("Nome", "Milno");
        elenco->setCurrentIndex(elenco->model()->index(0, 0));
        QTest::keyClick(elenco, Qt::Key_Return);
        QVERIFY(AttendiCalcolo(prima));
        QCOMPARE(F().Dati()->richiesta.luogo.nome, QString("Milano"));
    }

    // Degrees and minutes (and seconds) in the coordinates' fields, and the height, as
    // computed and remembered.
    void gradiEPrimi() {
        Imposta({"Milano", "45°28'N", "9°11'E", "Europe/Rome"});
        QCOMPARE(F().Dati()->richiesta.luogo.luogo.latitudine, 45 + 28 / 60.0);
        QCOMPARE(F().Dati()->richiesta.luogo.luogo.longitudine, 9 + 11 / 60.0);
        Imposta({"Sydney", "33 52 S", "151 12 30 E", "Australia/Sydney"});
        QCOMPARE(F().Dati()->richiesta.luogo.luogo.latitudine, -(33 + 52 / 60.0));
        QCOMPARE(F().Dati()->richiesta.luogo.luogo.longitudine, 151 + 12 / 60.0 + 30 / 3600.0);
        const auto prima = F().Dati();
        Controllo<QSpinBox>(F(), "Quota")->setValue(58);
        F().Ricalcola();
        QVERIFY(AttendiCalcolo(prima));
        QCOMPARE(F().Dati()->richiesta.luogo.luogo.quota, 58.0);
        QCOMPARE(luogo::LuogoRicordato()->luogo.quota, 58.0);
        // A height typed as a user types it, the same that effemeridi --luogo takes: above
        // the highest summits, 9 500 m is kept; 10 001 m is not (the field stops at 10 000).
        auto* quota = Controllo<QSpinBox>(F(), "Quota");
        const auto bassa = F().Dati();
        quota->setFocus();
        quota->selectAll();
        QTest::keyClicks(quota, "9500");
        F().Ricalcola();
        QVERIFY(AttendiCalcolo(bassa));
        QCOMPARE(F().Dati()->richiesta.luogo.luogo.quota, 9500.0);
        const auto e = cli::LeggiOpzioni({"--osserva", "--luogo", "0,0,9500", "1", "1", "2025",
                                          "0", "0"});
        QVERIFY(e.richiesta && e.richiesta->luogo && e.richiesta->luogo->quota == 9500);
        quota->selectAll();
        QTest::keyClicks(quota, "10001");
        QCOMPARE(quota->value(), 1000);
        QVERIFY(!cli::LeggiOpzioni({"--osserva", "--luogo", "0,0,10001", "1", "1", "2025", "0",
                                    "0"})
                     .richiesta);
        quota->setValue(0);
    }

    // The charts against PyEphem (tools/riferimenti_grafici.py): from Rome in 2025, twice a
    // month, each planet's elongation at noon, its altitude at the end and at the start of
    // civil twilight and its magnitude; the markers at the greatest elongations of the
    // almanacs; one shaded area per apparition of the table.
    void serieControPyEphem() {
        Imposta({"Roma", "41.9", "12,5", "Europe/Rome"});
        Tavola* t = F().Vista()->Tavola();
        for (const cielo::Pianeta p : cielo::PIANETI) {
            const std::map<double, double> serie[] = {
                Punti(t->Grafico(Tavola::Elongazione), grafici::NomeSerie("elongazione", p)),
                Punti(t->Grafico(Tavola::Altezza), grafici::NomeSerie("altezza_sera", p)),
                Punti(t->Grafico(Tavola::Altezza), grafici::NomeSerie("altezza_mattina", p)),
                Punti(t->Grafico(Tavola::Magnitudine), grafici::NomeSerie("magnitudine", p))};
            QCOMPARE(serie[0].size(), F().Dati()->giorni.size());
            for (const RiferimentoGrafico& r : RIFERIMENTI_GRAFICI) {
                const QDate data(r.data[0], r.data[1], r.data[2]);
                const double x = grafici::Ascissa(data);
                QCOMPARE(grafici::DataDellAscissa(x), data);
                const auto& atteso = r.pianeti[int(p)];
                // Mercury's magnitude within 0.04 while brighter than +3 (PyEphem's phase
                // angle from three distances is coarse near conjunction), 0.25 beyond.
                const double magnitudine = p == cielo::Pianeta::Venere ? 0.005
                                           : atteso[3] < 3            ? 0.04
                                                                      : 0.25;
                const double tolleranze[] = {0.01, 0.01, 0.01, magnitudine};
                for (int s = 0; s < 4; ++s) {
                    QVERIFY2(serie[s].count(x) == 1, qPrintable(data.toString()));
                    QVERIFY2(std::fabs(serie[s].at(x) - atteso[s]) <= tolleranze[s],
                             qPrintable(QStringLiteral("%1 %2 serie %3: %4 invece di %5")
                                            .arg(grafici::NomePianeta(p), data.toString())
                                            .arg(s)
                                            .arg(serie[s].at(x))
                                            .arg(atteso[s])));
                }
            }
            // Every greatest elongation of 2025 has its marker within a day, at its
            // elongation within 0.3 degrees (the charts take it at local noon).
            const auto estremi =
                Punti(t->Grafico(Tavola::Elongazione), grafici::NomeSerie("estremi", p));
            for (const MassimaElongazione& m : MASSIME_ELONGAZIONI_2025) {
                if (m.pianeta != p) {
                    continue;
                }
                const double x = grafici::Ascissa(m.data);
                const auto vicino = std::find_if(estremi.begin(), estremi.end(), [&](const auto& e) {
                    return std::fabs(e.first - x) <= grafici::Ascissa(m.data.addDays(1)) - x;
                });
                QVERIFY2(vicino != estremi.end(), qPrintable(m.data.toString()));
                QVERIFY2(std::fabs(vicino->second - m.elongazione) <= 0.3,
                         qPrintable(QString::number(vicino->second)));
            }
            // One shaded area per apparition of the planet in the table.
            int righe = 0;
            for (int riga = 0; riga < F().Modello()->rowCount(); ++riga) {
                righe += F().Modello()->Apparizione(riga).pianeta == p ? 1 : 0;
            }
            const auto aree = t->Grafico(Tavola::Altezza)->series();
            QCOMPARE(std::count_if(aree.begin(), aree.end(),
                                   [p](QAbstractSeries* s) {
                                       return s->objectName() ==
                                              grafici::NomeSerie("apparizione", p);
                                   }),
                     qsizetype(righe));
        }
        // The threshold line at the minimum altitude.
        for (const auto& [x, y] : Punti(t->Grafico(Tavola::Altezza), "soglia")) {
            QCOMPARE(y, cielo::ALTEZZA_MINIMA);
        }
    }

    // The table, exported, is what effemeridi --apparizioni --formato csv writes for the
    // same place, dates and threshold.
    void tabellaComeEffemeridi_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("latitudine");
        QTest::addColumn<QString>("longitudine");
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<QString>("luogo");
        QTest::addColumn<int>("durata");
        QTest::addColumn<double>("altezza");
        QTest::newRow("Roma, un anno") << "Roma"
                                       << "41,9"
                                       << "12,5"
                                       << "Europe/Rome"
                                       << "41.9,12.5" << 1 << 5.0;
        QTest::newRow("Sydney, due anni, 8 gradi") << "Sydney"
                                                   << "33.87S"
                                                   << "151.21E"
                                                   << "Australia/Sydney"
                                                   << "33.87S,151.21E" << 2 << 8.0;
        QTest::newRow("Tromsø, sei mesi, 0 gradi") << "Tromsø"
                                                   << "69,65 N"
                                                   << "18,96 E"
                                                   << "Europe/Oslo"
                                                   << "69.65,18.96" << 0 << 0.0;
    }

    void tabellaComeEffemeridi() {
        QFETCH(QString, nome);
        QFETCH(QString, latitudine);
        QFETCH(QString, longitudine);
        QFETCH(QString, fuso);
        QFETCH(QString, luogo);
        QFETCH(int, durata);
        QFETCH(double, altezza);
        Controllo<QDoubleSpinBox>(F(), "AltezzaMinima")->setValue(altezza);
        Imposta(
            {qPrintable(nome), qPrintable(latitudine), qPrintable(longitudine), qPrintable(fuso)},
            durata);
        QCOMPARE(F().Dati()->richiesta.altezzaMinima, altezza);
        const int giorni = int(F().Dati()->giorni.size());
        std::ostringstream out, err;
        const int esito = cli::Effemeridi(
            {"--apparizioni", "--formato", "csv", "--luogo", luogo.toStdString(), "--fuso",
             fuso.toStdString(), "--giorni", std::to_string(giorni), "--altezza-minima",
             QString::number(altezza).toStdString(), "1", "1", "2025", "12", "0"},
            out, err, ".");
        QCOMPARE(esito, 0);
        QTemporaryDir cartella;
        const QString esportata = cartella.filePath("apparizioni.csv");
        QCOMPARE(F().EsportaTabella(esportata), QString());
        QFile file(esportata);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromStdString(out.str()));
        QVERIFY(F().Modello()->rowCount() > 0);
        Controllo<QDoubleSpinBox>(F(), "AltezzaMinima")->setValue(cielo::ALTEZZA_MINIMA);
    }

    // Invalid entries: each said beside its field, in Italian; the text stays as typed and
    // nothing is recomputed, the charts as they were.
    void ingressoNonValido_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("errore");
        QTest::addColumn<QString>("messaggio");
        struct Caso {
            const char* nome;
            const char* campo;
            const char* testo;
            const char* errore;
            const char* messaggio;
        };
        const Caso casi[] = {
            {"latitudine non numerica", "Latitudine", "quarantuno", "ErroreLatitudine",
             "Latitudine non valida"},
            {"latitudine oltre il polo", "Latitudine", "91", "ErroreLatitudine",
             "Latitudine non valida"},
            {"latitudine con la lettera di una longitudine", "Latitudine", "41 E",
             "ErroreLatitudine", "Latitudine non valida"},
            {"longitudine oltre 180", "Longitudine", "-180,5", "ErroreLongitudine",
             "Longitudine non valida"},
            {"longitudine infinita", "Longitudine", "inf", "ErroreLongitudine",
             "Longitudine non valida"},
            {"fuso sconosciuto", "Fuso", "Europe/Roma", "ErroreFuso", "Fuso orario sconosciuto"},
            {"fuso vuoto", "Fuso", "", "ErroreFuso", "Fuso orario sconosciuto"},
        };
        for (const Caso& c : casi) {
            QTest::newRow(c.nome) << QString(c.campo) << QString(c.testo) << QString(c.errore)
                                  << QString(c.messaggio);
        }
    }

    void ingressoNonValido() {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, errore);
        QFETCH(QString, messaggio);
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        const auto prima = F().Dati();
        Tavola* t = F().Vista()->Tavola();
        const auto serie = Punti(t->Grafico(Tavola::Elongazione), "elongazione_mercurio");
        const int righe = F().Modello()->rowCount();
        QWidget* w = Controllo<QWidget>(F(), campo);
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->lineEdit()->clear();
        } else {
            static_cast<QLineEdit*>(w)->clear();
        }
        if (!testo.isEmpty()) {
            Scrivi(campo, testo);
        }
        F().Ricalcola();
        QTest::qWait(800); // past the pause after typing: nothing may start
        QCOMPARE(F().Dati(), prima);
        QCOMPARE(Punti(t->Grafico(Tavola::Elongazione), "elongazione_mercurio"), serie);
        QCOMPARE(F().Modello()->rowCount(), righe);
        QVERIFY2(Controllo<QLabel>(F(), errore)->text().startsWith(messaggio),
                 qPrintable(Controllo<QLabel>(F(), errore)->text()));
        const QString scritto = qobject_cast<QComboBox*>(w)
                                    ? static_cast<QComboBox*>(w)->currentText()
                                    : static_cast<QLineEdit*>(w)->text();
        QCOMPARE(scritto, testo);
        // The remembered place is the last valid one.
        QCOMPARE(luogo::LuogoRicordato()->nome, QString("Roma"));
        // Put right, the error goes and the figures come.
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        QVERIFY(Controllo<QLabel>(F(), errore)->text().isEmpty());
    }

    // A row of the table brings its apparition's dates into view, even years ahead, and
    // its best date into the day panel.
    void rigaScorreIGrafici() {
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"}, 3);
        QCOMPARE(F().Dati()->giorni.size(), std::size_t(PRIMO.daysTo(PRIMO.addYears(5))));
        const QScrollBar* barra = F().Vista()->Barra();
        QVERIFY(barra->isVisible());
        QCOMPARE(barra->value(), 0);
        const int ultima = F().Modello()->rowCount() - 1;
        const cielo::Apparizione a = F().Modello()->Apparizione(ultima);
        QVERIFY(luogo::DataQt(a.dal) > PRIMO.addYears(1));
        auto* tabella = Controllo<QTableView>(F(), "Tabella");
        tabella->setFocus();
        tabella->selectRow(ultima);
        Tavola* t = F().Vista()->Tavola();
        QVERIFY(barra->value() > 0);
        QVERIFY(t->PrimaInquadrata() <= luogo::DataQt(a.dal));
        QVERIFY(t->UltimaInquadrata() >= luogo::DataQt(a.al));
        QCOMPARE(t->PrimaInquadrata().daysTo(t->UltimaInquadrata()) + 1,
                 qint64(ui::VistaGrafici::GIORNI_IN_VISTA));
        const QString giorno =
            grafici::Italiano().toString(luogo::DataQt(a.migliore), "dddd d MMMM yyyy");
        QVERIFY2(Controllo<QGroupBox>(F(), "PannelloGiorno")->title().contains(giorno),
                 qPrintable(Controllo<QGroupBox>(F(), "PannelloGiorno")->title()));
    }

    // A click on a date of a chart: the day panel for that date, in view, with one picture
    // of each planet, the eyepiece's, at the twilight of the planet's apparition.
    void clicSuUnaData() {
        // Six months in view: a date is a couple of pixels wide, so the pixel nearest its
        // noon lies within it.
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"}, 0);
        const QDate data(2025, 3, 20);
        Tavola* t = F().Vista()->Tavola();
        QChart* g = t->Grafico(Tavola::Altezza);
        const QPointF nelGrafico = g->mapToPosition(QPointF(grafici::Ascissa(data), 0));
        QGraphicsView* vista = F().Vista()->Vista();
        const QPoint punto = vista->mapFromScene(g->mapToScene(nelGrafico));
        // Hovering: the move itself, as the platform delivers it (no button held).
        QMouseEvent movimento(QEvent::MouseMove, punto, vista->viewport()->mapToGlobal(punto),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista->viewport(), &movimento);
        QVERIFY2(Controllo<QLabel>(F(), "Cursore")->text().startsWith("gio 20 marzo 2025"),
                 qPrintable(Controllo<QLabel>(F(), "Cursore")->text()));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QVERIFY(
            Controllo<QGroupBox>(F(), "PannelloGiorno")->title().endsWith("giovedì 20 marzo 2025"));
        const cielo::GiornoCielo& giorno = F().Dati()->giorni[*F().Dati()->Indice(data)];
        for (const cielo::Pianeta p : cielo::PIANETI) {
            const double jd = ui::PannelloGiorno::MomentoDelDisco(giorno, p);
            const bool sera = giorno.DelPianeta(p).elongazione > 0;
            QCOMPARE(jd,
                     std::round(*(sera ? giorno.fineCrepuscolo : giorno.inizioCrepuscolo) * 1440) /
                         1440);
            const QString ora = luogo::Momento(jd)
                                    .toTimeZone(QTimeZone("Europe/Rome"))
                                    .toString("HH:mm");
            auto* campo =
                Controllo<ui::CampoOculare>(F(), "Oculare" + grafici::NomePianeta(p));
            QVERIFY(campo->isVisible());
            QVERIFY2(campo->accessibleDescription().startsWith(grafici::NomePianeta(p) +
                                                               " alle " + ora + ":"),
                     qPrintable(campo->accessibleDescription()));
        }
        QVERIFY(Controllo<QWidget>(F(), "PannelloGiorno")->findChildren<ui::RiquadroImmagine*>().isEmpty());
    }

    // A range beyond the precise positions' span: the computation's exception ends in an
    // Italian message on the status bar, never a crash; the charts stay as they were.
    void calcoloFuoriIntervallo() {
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        const auto prima = F().Dati();
        Controllo<ui::CampoData>(F(), "Inizio")->setDate(QDate(2999, 6, 1));
        F().Ricalcola();
        QTRY_VERIFY_WITH_TIMEOUT(Controllo<QLabel>(F(), "Stato")->text().contains(
                                     "Data fuori dall'intervallo dei calcoli precisi"),
                                 20000);
        QCOMPARE(F().Dati(), prima);
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
    }

    // The day panel's times are effemeridi --osserva's for the same place and date, each
    // rounded to the nearest minute the same way.
    void pannelloComeEffemeridi() {
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        F().Vista()->PortaCursore(QDate(2025, 3, 20));
        QTest::keyClick(F().Vista()->Vista(), Qt::Key_Return);
        QVERIFY(Controllo<QGroupBox>(F(), "PannelloGiorno")->title().endsWith("20 marzo 2025"));
        std::ostringstream out, err;
        QCOMPARE(cli::Effemeridi({"--osserva", "--luogo", "41.9,12.5", "--fuso", "Europe/Rome",
                                  "20", "3", "2025", "12", "0"},
                                 out, err, ","),
                 0);
        const QStringList righe = QString::fromStdString(out.str()).split('\n');
        const QStringList celle = righe.at(2).trimmed().split(QRegularExpression("\\s{2,}"));
        const std::pair<const char*, int> ore[] = {
            {"TramontoSole", 1},    {"FineCrepuscoloSole", 2}, {"InizioCrepuscoloSole", 3},
            {"AlbaSole", 4},        {"TramontoMercurio", 5},   {"SorgereMercurio", 6},
            {"TramontoVenere", 14}, {"SorgereVenere", 15}};
        for (const auto& [nome, colonna] : ore) {
            QCOMPARE(Controllo<QLabel>(F(), nome)->text(), celle.at(colonna));
        }
    }

    // The day panel from Sydney on the morning of 24 December 2025, Mercury a morning
    // object: its disc at the eyepiece captioned with the local time (the Universal Time is still
    // the 23rd), a column per planet whose rows line up, the azimuth with its compass
    // point, the apparent diameter and the constellation.
    void pannelloDelGiorno() {
        Imposta({"Sydney", "33 52 S", "151 13 E", "Australia/Sydney"});
        const QDate data(2025, 12, 24);
        F().Vista()->PortaCursore(data);
        QTest::keyClick(F().Vista()->Vista(), Qt::Key_Return);
        QVERIFY(Controllo<QGroupBox>(F(), "PannelloGiorno")->title().endsWith("24 dicembre 2025"));
        const cielo::GiornoCielo& g = F().Dati()->giorni[*F().Dati()->Indice(data)];
        const auto& mercurio = g.DelPianeta(cielo::Pianeta::Mercurio);
        QVERIFY(mercurio.elongazione < 0);
        const double jd = ui::PannelloGiorno::MomentoDelDisco(g, cielo::Pianeta::Mercurio);
        QCOMPARE(luogo::Momento(jd).date(), QDate(2025, 12, 23));
        const QDateTime locale = luogo::Momento(jd).toTimeZone(QTimeZone("Australia/Sydney"));
        QCOMPARE(locale.date(), data);
        QVERIFY2(Controllo<ui::CampoOculare>(F(), "OculareMercurio")
                     ->accessibleDescription()
                     .startsWith("Mercurio alle " + locale.toString("HH:mm") + ":"),
                 qPrintable(Controllo<ui::CampoOculare>(F(), "OculareMercurio")
                                ->accessibleDescription()));
        // The rows: each planet's values in one column, Mercury's left of Venus's, every
        // row's two values on one line.
        const char* righe[] = {"Tramonto",       "Sorgere",       "AltezzaSera", "AzimutSera",
                               "AltezzaMattina", "AzimutMattina", "Magnitudine", "Fase",
                               "Diametro",       "Elongazione",   "Costellazione"};
        QWidget* figure = Controllo<QWidget>(F(), "FigureDelGiorno");
        const auto centro = [&](const QString& nome) {
            const QLabel* l = Controllo<QLabel>(F(), nome);
            if (l->text().isEmpty() || l->accessibleName().isEmpty()) {
                qWarning("valore vuoto o senza nome accessibile: %s", qPrintable(nome));
                return QPoint(-1, -1);
            }
            return l->mapTo(figure, l->rect().center());
        };
        const QPoint primaM = centro(QString(righe[0]) + "Mercurio");
        const QPoint primaV = centro(QString(righe[0]) + "Venere");
        QVERIFY(primaM.x() < primaV.x());
        for (const char* riga : righe) {
            const QPoint m = centro(QString(riga) + "Mercurio");
            const QPoint v = centro(QString(riga) + "Venere");
            QCOMPARE(m.x(), primaM.x());
            QCOMPARE(v.x(), primaV.x());
            QCOMPARE(m.y(), v.y());
        }
        const QString azimut = Controllo<QLabel>(F(), "AzimutMattinaMercurio")->text();
        QVERIFY2(azimut.endsWith(" " + QString::fromLatin1(
                                           posizioni::Direzione(mercurio.mattina->azimut))),
                 qPrintable(azimut));
        // Mercury about 6" across in late December 2025, Venus about 10" behind the Sun.
        const auto arco = [&](const char* nome) {
            QString t = Controllo<QLabel>(F(), nome)->text();
            t.chop(1);
            return grafici::Italiano().toDouble(t);
        };
        QVERIFY(arco("DiametroMercurio") > 5 && arco("DiametroMercurio") < 8);
        QVERIFY(arco("DiametroVenere") > 9 && arco("DiametroVenere") < 11);
        QVERIFY(!Controllo<QLabel>(F(), "CostellazioneMercurio")->text().isEmpty());

        // The constellations by their Italian names, the Latin ones in the tooltips
        // (PyEphem: Mercury in Ophiuchus, Venus in Sagittarius all that day).
        const std::pair<const char*, const char*> costellazioni[][2] = {
            {{"CostellazioneMercurio", "Ofiuco"}, {"Ophiuchus", "Oph"}},
            {{"CostellazioneVenere", "Sagittario"}, {"Sagittarius", "Sgr"}}};
        for (const auto& [italiano, latino] : costellazioni) {
            const QLabel* l = Controllo<QLabel>(F(), italiano.first);
            QCOMPARE(l->text(), QString::fromUtf8(italiano.second));
            QVERIFY2(l->toolTip().contains(QString("%1 (%2)").arg(latino.first, latino.second)),
                     qPrintable(l->toolTip()));
        }

        // Negative figures (both planets' magnitudes, Mercury's elongation, the altitudes
        // below the horizon) with the minus sign, in the panel and in the table alike.
        QVERIFY(Controllo<QLabel>(F(), "MagnitudineVenere")->text().startsWith(u'\u2212'));
        QStringList mostrati;
        const auto* pannello = Controllo<QGroupBox>(F(), "PannelloGiorno");
        for (const QLabel* l : pannello->findChildren<QLabel*>()) {
            mostrati << l->text() << l->toolTip();
        }
        const QAbstractItemModel* tabella = Controllo<QTableView>(F(), "Tabella")->model();
        QVERIFY(tabella->rowCount() > 0);
        for (int r = 0; r < tabella->rowCount(); ++r) {
            for (int c = 0; c < tabella->columnCount(); ++c) {
                mostrati << tabella->index(r, c).data().toString();
            }
        }
        const QRegularExpression trattino(QStringLiteral("-\\d"));
        for (const QString& t : mostrati) {
            QVERIFY2(!t.contains(trattino), qPrintable(t));
        }
    }

    // The keyboard alone: the arrow keys move the cursor a day, Enter shows that day.
    void tastiera() {
        QGraphicsView* vista = F().Vista()->Vista();
        vista->setFocus();
        QVERIFY(vista->hasFocus());
        QTest::keyClick(vista, Qt::Key_Home);
        QTest::keyClick(vista, Qt::Key_Right);
        QTest::keyClick(vista, Qt::Key_Right);
        QCOMPARE(*F().Vista()->Cursore(), PRIMO.addDays(2));
        QTest::keyClick(vista, Qt::Key_PageDown);
        QCOMPARE(*F().Vista()->Cursore(), PRIMO.addDays(2).addMonths(1));
        QTest::keyClick(vista, Qt::Key_Return);
        QVERIFY(Controllo<QGroupBox>(F(), "PannelloGiorno")->title().endsWith("3 febbraio 2025"));
        QTest::keyClick(vista, Qt::Key_End);
        QCOMPARE(*F().Vista()->Cursore(), F().Dati()->Data(F().Dati()->giorni.size() - 1));
    }

    // Every control the keyboard reaches, on every page of every tab, and every picture has
    // a name for a screen reader (its own, its label's or its text, as the reader says it),
    // and the tabs have their titles. The day panel shows a day.
    void nomiAccessibili() {
        Controllo<QTableView>(F(), "Tabella")->selectRow(0);
        QStringList senzaNome;
        int provati = 0;
        const auto controlla = [&] {
            for (QWidget* w : F().findChildren<QWidget*>()) {
                const auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
                if (!w->isVisibleTo(&F()) ||
                    qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr ||
                    qobject_cast<QComboBox*>(w->parentWidget()) != nullptr ||
                    (area != nullptr && area->viewport() == w)) {
                    continue; // hidden, or a part of a spin box, a list or a scrolled view
                }
                if (auto* schede = qobject_cast<QTabBar*>(w)) {
                    for (int i = 0; i < schede->count(); ++i) {
                        if (schede->tabText(i).isEmpty()) {
                            senzaNome << QStringLiteral("scheda %1 di %2")
                                             .arg(i)
                                             .arg(w->parentWidget()->objectName());
                        }
                    }
                    continue;
                }
                const bool figura = qobject_cast<ui::RiquadroImmagine*>(w) != nullptr ||
                                    qobject_cast<ui::CampoOculare*>(w) != nullptr ||
                                    qobject_cast<ui::DisegnoDoveGuardare*>(w) != nullptr;
                if (!figura && !(w->focusPolicy() & Qt::TabFocus)) {
                    continue;
                }
                ++provati;
                const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                const QString nome = a ? a->text(QAccessible::Name) : w->accessibleName();
                if (nome.trimmed().isEmpty()) {
                    senzaNome << QStringLiteral("%1 %2 in %3")
                                     .arg(w->metaObject()->className(), w->objectName(),
                                          w->parentWidget()->objectName());
                }
            }
        };
        for (QTabWidget* schede : F().findChildren<QTabWidget*>()) {
            for (int i = 0; i < schede->count(); ++i) {
                schede->setCurrentIndex(i);
                QCoreApplication::processEvents();
                controlla();
            }
            schede->setCurrentIndex(0);
        }
        senzaNome.removeDuplicates();
        QVERIFY2(senzaNome.isEmpty(), qPrintable(senzaNome.join(QStringLiteral("; "))));
        QVERIFY(provati > 20);
    }

    // The window with the first evening apparition chosen, grabbed whole and saved as a
    // PNG: the picture reads back at the window's size, the charts' planet colours in it
    // and the chosen row highlighted. With PIANETI_FOTO=FILE the picture is kept there, for
    // a look or for the README (run it alone on a real display: -functions lists names).
    void fotografia() {
        QTemporaryDir cartella;
        const QString file =
            qEnvironmentVariable("PIANETI_FOTO", cartella.filePath("finestra.png"));
        auto* tabella = Controllo<QTableView>(F(), "Tabella");
        for (int riga = 0; riga < F().Modello()->rowCount(); ++riga) {
            if (F().Modello()->Apparizione(riga).momento == cielo::Momento::Sera) {
                tabella->selectRow(riga);
                break;
            }
        }
        QTest::qWait(300);
        QVERIFY(tabella->selectionModel()->hasSelection());
        const QPixmap foto = F().grab();
        QVERIFY(foto.save(file));
        const QImage letta(file);
        QCOMPARE(letta.size(), foto.size());
        QVERIFY(letta.width() >= F().width() && letta.height() >= F().height());
        // Not blank: the planets' colours of the charts.
        int rossi = 0;
        for (int y = 0; y < letta.height(); ++y) {
            for (int x = 0; x < letta.width(); ++x) {
                rossi += letta.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY2(rossi > 100, qPrintable(QString::number(rossi)));
    }

    // The exports: a PNG that loads at the page's size, an SVG that parses and draws, a
    // CSV with a header and one line of eleven fields per row; a wrong name is refused.
    void esportazioni() {
        Imposta({"Roma", "41,9", "12,5", "Europe/Rome"});
        QTemporaryDir cartella;
        const QString png = cartella.filePath("grafico.png");
        QCOMPARE(F().SalvaGrafico(png), QString());
        const QImage immagine(png);
        QCOMPARE(immagine.size(), grafici::PAGINA * 2);
        // Not blank: the planets' colours are there.
        int rossi = 0;
        for (int y = 0; y < immagine.height(); y += 3) {
            for (int x = 0; x < immagine.width(); x += 3) {
                rossi += immagine.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY(rossi > 100);

        const QString svg = cartella.filePath("grafico.svg");
        QCOMPARE(F().SalvaGrafico(svg), QString());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(QSvgRenderer(svg).isValid());

        QVERIFY(!F().SalvaGrafico(cartella.filePath("grafico.jpg")).isEmpty());
        QVERIFY(!QFile::exists(cartella.filePath("grafico.jpg")));
        QVERIFY(!F().SalvaGrafico(cartella.filePath("manca/grafico.png")).isEmpty());

        const QString csv = cartella.filePath("tabella.csv");
        QCOMPARE(F().EsportaTabella(csv), QString());
        QFile tabella(csv);
        QVERIFY(tabella.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList righe =
            QString::fromUtf8(tabella.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(righe.size(), F().Modello()->rowCount() + 1);
        // effemeridi's columns, with the apparitions' criterion, instrument and margin.
        QCOMPARE(righe[0], QString("pianeta,apparizione,dal,al,migliore,altezza_migliore,"
                                   "magnitudine_migliore,fase_migliore,elongazione_migliore,"
                                   "massima_elongazione,intera,criterio,strumento,"
                                   "margine_migliore"));
        for (const QString& riga : righe) {
            QCOMPARE(riga.split(',').size(), 14);
        }
        QVERIFY(!F().EsportaTabella(cartella.filePath("manca/tabella.csv")).isEmpty());
    }
};

QTEST_MAIN(ProvaApparizioni)
#include "test_apparizioni.moc"
