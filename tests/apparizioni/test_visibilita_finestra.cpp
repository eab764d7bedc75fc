// The apparitions window's visibility, offscreen, in Europe/Rome: the table under each
// criterion against the reference's first and last visibilities (swetest -hev, the sky
// library's committed tables) from Rome in 2025, where the eye never sees Mercury's summer
// evening apparition that the 5 degree rule lists.
#include "grafici/serie.h"
#include "grafici/tavola.h"
#include "posizioni/direzione.h"
#include "ui/apparizioni/campodata.h"
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/apparizioni/frasevisibilita.h"
#include "ui/apparizioni/modelloapparizioni.h"
#include "ui/apparizioni/vistadoveguardare.h"
#include "ui/apparizioni/vistagrafici.h"
#include "ui/applicazione.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

using namespace cielo;
#include "tests/cielo/visibilita_eventi.inc"

constexpr int ROMA = 0; // the reference's place index
const QDate GENNAIO_2025(2025, 1, 1);

// The moment at Rome of a Julian Day (UT), to the millisecond.
QDateTime ARoma(double giornoGiuliano) {
    const auto ms = qint64(std::llround((giornoGiuliano - 2440587.5) * 86400000.0));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toTimeZone(QTimeZone("Europe/Rome"));
}

QDate DataARoma(double giornoGiuliano) { return ARoma(giornoGiuliano).date(); }

// Minutes from a sentence's "HH:MM" to a moment at Rome on its date (the clock's minutes).
double Scarto(const QString& ora, const QDateTime& momento) {
    const QTime letta = QTime::fromString(ora, QStringLiteral("HH:mm"));
    return (QDateTime(momento.date(), letta, momento.timeZone()).toMSecsSinceEpoch() -
            momento.toMSecsSinceEpoch()) / 60000.0;
}

// A clause's figures, for a date other than today, tomorrow or yesterday: "la sera del 25
// febbraio Mercurio si vede a occhio nudo dalle 18:12 alle 18:41, meglio alle 18:20, 7°
// sopra l'orizzonte a ovest-sud-ovest".
const QRegularExpression FINESTRA(
    QStringLiteral("(sera|mattina) del \\d+ \\w+ (?:\\w+ )?si vede (?:solo )?(a occhio nudo|col "
                   "binocolo) dalle (\\d\\d:\\d\\d) alle (\\d\\d:\\d\\d), meglio alle "
                   "(\\d\\d:\\d\\d), (\\d+)° sopra l'orizzonte a ([a-z-]+)"),
    QRegularExpression::CaseInsensitiveOption);

bool Serale(TipoVisibilita t) {
    return t == TipoVisibilita::PrimaSerale || t == TipoVisibilita::UltimaSerale;
}

bool Prima(TipoVisibilita t) {
    return t == TipoVisibilita::PrimaSerale || t == TipoVisibilita::PrimaMattutina;
}

} // namespace

class ProvaVisibilitaFinestra : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::FinestraApparizioni> finestra_;

    ui::FinestraApparizioni& F() { return *finestra_; }

    QComboBox* Tendina(const char* nome) { return F().findChild<QComboBox*>(nome); }

    // Chooses the criterion (0 visibility, 1 altitude) and the instrument, and waits for
    // their figures.
    bool Scegli(int criterio, int strumento) {
        const auto prima = F().Dati();
        Tendina("Criterio")->setCurrentIndex(criterio);
        Tendina("Strumento")->setCurrentIndex(strumento);
        F().Ricalcola();
        return QTest::qWaitFor([&] { return F().Dati() && F().Dati() != prima; }, 60000);
    }

    // The table's rows of a planet at evening or morning.
    std::vector<Apparizione> Righe(Pianeta p, Momento m) {
        std::vector<Apparizione> righe;
        for (int r = 0; r < F().Modello()->rowCount(); ++r) {
            const Apparizione& a = F().Modello()->Apparizione(r);
            if (a.pianeta == p && a.momento == m) {
                righe.push_back(a);
            }
        }
        return righe;
    }

  private slots:
    void initTestCase() {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        ui::PreparaApplicazione(*qApp);
        // Rome, the reference's 2025, remembered before the window opens.
        luogo::RicordaLuogo({QStringLiteral("Roma"), {41.9, 12.5, 50}, "Europe/Rome"});
        finestra_ = std::make_unique<ui::FinestraApparizioni>();
        finestra_->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra_.get()));
        QVERIFY(QTest::qWaitFor([&] { return F().Dati() != nullptr; }, 60000));
        F().findChild<ui::CampoData*>("Inizio")->setDate(GENNAIO_2025);
        QVERIFY(Scegli(0, 0));
        QCOMPARE(F().Dati()->richiesta.primo, GENNAIO_2025);
    }

    void cleanupTestCase() { finestra_.reset(); }

    // With the minimum altitude the table lists Mercury's evening apparition of June and
    // July 2025, a month long; the eye sees Mercury at most a marginal evening or two that
    // summer. Every first and last visibility of the reference seen for five minutes or
    // more is a row's first or last date, within 2 days for Mercury and 4 for Venus; a row
    // the reference does not have is a marginal one, its best margin under 0.3 magnitude.
    void tabellaPerCriterio() {
        QVERIFY(Scegli(1, 0));
        QCOMPARE(F().Dati()->richiesta.criterio, grafici::Criterio::Altezza);
        const auto estate = [](const std::vector<Apparizione>& righe) {
            std::vector<Apparizione> estive;
            std::copy_if(righe.begin(), righe.end(), std::back_inserter(estive), [](const Apparizione& a) {
                return luogo::DataQt(a.dal) <= QDate(2025, 7, 5) &&
                       luogo::DataQt(a.al) >= QDate(2025, 6, 15);
            });
            return estive;
        };
        const auto geometrica = estate(Righe(Pianeta::Mercurio, Momento::Sera));
        QCOMPARE(geometrica.size(), std::size_t(1));
        QVERIFY(luogo::DataQt(geometrica[0].dal).daysTo(luogo::DataQt(geometrica[0].al)) >= 25);

        QVERIFY(Scegli(0, 0));
        QCOMPARE(F().Dati()->richiesta.criterio, grafici::Criterio::Visibilita);
        for (const Apparizione& a : estate(Righe(Pianeta::Mercurio, Momento::Sera))) {
            QVERIFY(luogo::DataQt(a.dal).daysTo(luogo::DataQt(a.al)) <= 2);
        }
        const auto riferimento = [](const Apparizione& a, bool prima) {
            const int tolleranza = a.pianeta == Pianeta::Mercurio ? 2 : 4;
            const QDate nostra = luogo::DataQt(prima ? a.dal : a.al);
            return std::find_if(std::begin(EVENTI_VISIBILITA), std::end(EVENTI_VISIBILITA),
                                [&](const EventoRiferimento& e) {
                                    return e.luogo == ROMA && e.pianeta == a.pianeta &&
                                           Serale(e.tipo) == (a.momento == Momento::Sera) &&
                                           Prima(e.tipo) == prima &&
                                           std::abs(nostra.daysTo(DataARoma(e.giorno))) <=
                                               tolleranza;
                                }) != std::end(EVENTI_VISIBILITA);
        };
        int confrontati = 0;
        for (const EventoRiferimento& e : EVENTI_VISIBILITA) {
            const QDate data = DataARoma(e.giorno);
            if (e.luogo != ROMA || e.minuti < 5 || data.year() != 2025) {
                continue;
            }
            const auto righe = Righe(e.pianeta, Serale(e.tipo) ? Momento::Sera : Momento::Mattina);
            QVERIFY2(std::any_of(righe.begin(), righe.end(),
                                 [&](const Apparizione& a) { return riferimento(a, Prima(e.tipo)); }),
                     qPrintable(QStringLiteral("%1 %2 del %3")
                                    .arg(int(e.pianeta))
                                    .arg(int(e.tipo))
                                    .arg(data.toString(Qt::ISODate))));
            ++confrontati;
        }
        QVERIFY(confrontati >= 6);
        for (int r = 0; r < F().Modello()->rowCount(); ++r) {
            const Apparizione& a = F().Modello()->Apparizione(r);
            // The range's own ends cut apparitions short: those ends are no first or last.
            const bool dal = !a.intera && a.dal == F().Dati()->giorni.front().data;
            const bool al = !a.intera && a.al == F().Dati()->giorni.back().data;
            if ((dal || riferimento(a, true)) && (al || riferimento(a, false))) {
                continue;
            }
            double margine = -99;
            for (auto i = *F().Dati()->Indice(luogo::DataQt(a.dal));
                 i <= *F().Dati()->Indice(luogo::DataQt(a.al)); ++i) {
                const auto* v = F().Dati()->Visibilita(i, a.pianeta, grafici::Ausilio::OcchioNudo);
                const auto& f = a.momento == Momento::Sera ? v->sera : v->mattina;
                margine = std::max(margine, f ? f->margine : -99);
            }
            QVERIFY2(margine < 0.3, qPrintable(luogo::DataQt(a.dal).toString(Qt::ISODate)));
        }
        // Binoculars see no less than the eye: each of its apparitions within one of theirs.
        std::vector<Apparizione> occhio;
        for (int r = 0; r < F().Modello()->rowCount(); ++r) {
            occhio.push_back(F().Modello()->Apparizione(r));
        }
        QVERIFY(Scegli(0, 1));
        QCOMPARE(F().Dati()->richiesta.ausilio, grafici::Ausilio::Binocolo);
        // and some longer: found earlier or lost later.
        int piuLunghe = 0;
        for (const Apparizione& a : occhio) {
            const auto righe = Righe(a.pianeta, a.momento);
            const auto b = std::find_if(righe.begin(), righe.end(), [&](const Apparizione& b) {
                return b.dal <= a.dal && a.al <= b.al;
            });
            QVERIFY(b != righe.end());
            piuLunghe += b->dal < a.dal || a.al < b->al ? 1 : 0;
        }
        QVERIFY(piuLunghe > 0);
    }

    // The day panel's sentence for a date through the charts' click.
    QString Frase(QDate data, Pianeta p) {
        emit F().Vista()->DataScelta(data);
        return F().findChild<QLabel*>(QStringLiteral("Frase") + grafici::NomePianeta(p))->text();
    }

    // Each of the reference's first and last visibilities at Rome seen for five minutes or
    // more whose date the panel's sentence says the planet is seen by the eye that
    // morning or evening: its times those of the sky library's window to the minute, and the
    // reference's first and last moment within 5 minutes; the best moment's altitude and
    // direction those of the window.
    void fraseDelGiornoComeIlRiferimento() {
        QVERIFY(Scegli(0, 0));
        int confrontate = 0;
        for (const EventoRiferimento& e : EVENTI_VISIBILITA) {
            const QDateTime inizio = ARoma(e.giorno);
            if (e.luogo != ROMA || e.minuti < 5 || inizio.date().year() != 2025) {
                continue;
            }
            const QDate data = inizio.date();
            const QString frase = Frase(data, e.pianeta);
            const bool sera = Serale(e.tipo);
            QRegularExpressionMatchIterator i = FINESTRA.globalMatch(frase);
            while (i.hasNext()) {
                const QRegularExpressionMatch m = i.next();
                if (m.captured(1).toLower() != (sera ? "sera" : "mattina") ||
                    m.captured(2) != QStringLiteral("a occhio nudo")) {
                    continue;
                }
                const auto i = *F().Dati()->Indice(data);
                const auto* v = F().Dati()->Visibilita(i, e.pianeta, grafici::Ausilio::OcchioNudo);
                const cielo::FinestraVisibilita& f = *(sera ? v->sera : v->mattina);
                for (const auto& [testo, jd] : {std::pair{m.captured(3), f.inizio},
                                                std::pair{m.captured(4), f.fine},
                                                std::pair{m.captured(5), f.migliore}}) {
                    QVERIFY2(std::abs(Scarto(testo, ARoma(jd))) <= 0.5, qPrintable(frase));
                }
                QCOMPARE(m.captured(6).toInt(), int(std::lround(f.posizione.altezza)));
                QCOMPARE(m.captured(7).toStdString(), posizioni::DirezioneEstesa(f.posizione.azimut));
                QVERIFY2(std::abs(Scarto(m.captured(3), inizio)) <= 5, qPrintable(frase));
                QVERIFY2(std::abs(Scarto(m.captured(4), inizio.addSecs(qint64(e.minuti * 60)))) <= 5,
                         qPrintable(frase));
                ++confrontate;
            }
        }
        QVERIFY(confrontate >= 4);
    }

    // The sentence's plain words for the facts of a date at Rome: the day's morning and
    // evening named from today, a planet never seen, Venus at its brightest seen in
    // daylight with the warning about binoculars.
    void paroleDellaFrase_data() {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<int>("pianeta");
        QTest::addColumn<int>("daOggi"); // days from today to the date
        QTest::addColumn<QString>("contiene");
        const int mercurio = int(Pianeta::Mercurio), venere = int(Pianeta::Venere);
        QTest::newRow("Mercurio, sera di oggi") << QDate(2025, 3, 5) << mercurio << 0
                                                << "Stasera Mercurio si vede a occhio nudo dalle ";
        QTest::newRow("Mercurio, domani sera") << QDate(2025, 3, 5) << mercurio << 1
                                               << "Domani sera Mercurio si vede a occhio nudo";
        QTest::newRow("Mercurio, un'altra sera") << QDate(2025, 3, 5) << mercurio << 10
                                                 << "La sera del 5 marzo Mercurio si vede";
        QTest::newRow("Mercurio, domattina") << QDate(2025, 8, 24) << mercurio << 1
                                             << "Domattina Mercurio si vede a occhio nudo dalle ";
        QTest::newRow("Mercurio, congiunzione superiore")
            << QDate(2025, 5, 30) << mercurio << 0
            << "Mercurio non si vede né stamattina né stasera, neppure col binocolo.";
        QTest::newRow("Venere di giorno") << QDate(2025, 2, 15) << venere << 0
                                          << " Di giorno si vede a occhio nudo alla culminazione";
        QTest::newRow("Venere, mai col binocolo vicino al Sole")
            << QDate(2025, 2, 15) << venere << 0 << "Mai esplorare il cielo col binocolo vicino al Sole";
    }

    void paroleDellaFrase() {
        QFETCH(QDate, data);
        QFETCH(int, pianeta);
        QFETCH(int, daOggi);
        QFETCH(QString, contiene);
        const auto i = F().Dati()->Indice(data);
        QVERIFY(i);
        const QString frase =
            ui::FraseVisibilita(grafici::VisibilitaDelGiorno(*F().Dati(), *i), Pianeta(pianeta),
                                QTimeZone("Europe/Rome"), data.addDays(-daOggi));
        QVERIFY2(frase.contains(contiene), qPrintable(frase));
    }

    // By visibility the altitude chart shades only what can be seen: each shaded point is a
    // date with a window through the instrument chosen, as high as its best moment, and
    // every such date is shaded; no threshold and no apparition areas. By the altitude,
    // the apparitions' areas and no windows.
    void ombreggiaturaSoloVisibile_data() {
        QTest::addColumn<int>("strumento");
        QTest::newRow("occhio nudo") << 0;
        QTest::newRow("binocolo") << 1;
    }

    void ombreggiaturaSoloVisibile() {
        QFETCH(int, strumento);
        QVERIFY(Scegli(0, strumento));
        const auto serie = F().Vista()->Tavola()->Grafico(grafici::Tavola::Altezza)->series();
        const auto ausilio = grafici::AUSILI[strumento];
        for (const Pianeta p : PIANETI) {
            std::multimap<double, double> ombre;
            for (QAbstractSeries* s : serie) {
                QVERIFY(s->objectName() != grafici::NomeSerie("apparizione", p));
                QVERIFY(s->objectName() != QStringLiteral("soglia"));
                if (s->objectName() != grafici::NomeSerie("visibile", p)) {
                    continue;
                }
                for (const QPointF& punto : static_cast<QAreaSeries*>(s)->upperSeries()->points()) {
                    ombre.emplace(punto.x(), punto.y());
                }
                for (const QPointF& punto : static_cast<QAreaSeries*>(s)->lowerSeries()->points()) {
                    QCOMPARE(punto.y(), 0.0);
                }
            }
            int visibili = 0;
            for (std::size_t i = 0; i < F().Dati()->giorni.size(); ++i) {
                const cielo::VisibilitaPianeta* v = F().Dati()->Visibilita(i, p, ausilio);
                QVERIFY(v);
                std::vector<double> attese;
                for (const auto* f : {&v->sera, &v->mattina}) {
                    if (*f) {
                        attese.push_back((*f)->posizione.altezza);
                    }
                }
                const auto [da, a] = ombre.equal_range(grafici::Ascissa(F().Dati()->Data(i)));
                std::vector<double> trovate;
                for (auto it = da; it != a; ++it) {
                    trovate.push_back(it->second);
                }
                std::sort(attese.begin(), attese.end());
                std::sort(trovate.begin(), trovate.end());
                QCOMPARE(trovate, attese);
                visibili += attese.empty() ? 0 : 1;
            }
            QVERIFY(visibili > 30);
        }
        QVERIFY(Scegli(1, strumento));
        for (QAbstractSeries* s : F().Vista()->Tavola()->Grafico(grafici::Tavola::Altezza)->series()) {
            QVERIFY(!s->objectName().startsWith(QStringLiteral("visibile")));
        }
        QVERIFY(Scegli(0, 0));
    }

    // Dove guardare says at the twilight drawn whether the eye sees each planet, with its
    // margin: seen exactly when the moment lies within that evening's window of the sky
    // library (to a minute at its ends), written beside the planet in the picture.
    void doveGuardareSegnaIlVisibile_data() {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<int>("pianeta");
        QTest::addColumn<bool>("visibile");
        QTest::newRow("Mercurio, 5 marzo") << QDate(2025, 3, 5) << int(Pianeta::Mercurio) << true;
        QTest::newRow("Venere, 5 marzo") << QDate(2025, 3, 5) << int(Pianeta::Venere) << true;
        QTest::newRow("Mercurio, 25 giugno") << QDate(2025, 6, 25) << int(Pianeta::Mercurio) << false;
        QTest::newRow("Mercurio, 20 ottobre") << QDate(2025, 10, 20) << int(Pianeta::Mercurio) << false;
    }

    void doveGuardareSegnaIlVisibile() {
        QFETCH(QDate, data);
        QFETCH(int, pianeta);
        QFETCH(bool, visibile);
        auto* vista = F().findChild<ui::VistaDoveGuardare*>();
        F().findChild<QComboBox*>(QStringLiteral("QualeCrepuscolo"))->setCurrentIndex(0);
        emit F().Vista()->DataScelta(data);
        QVERIFY(vista->Cielo());
        const std::optional<double> margine = vista->Cielo()->margini[std::size_t(pianeta)];
        QVERIFY(margine);
        QCOMPARE(*margine >= 0, visibile);
        const auto* v = F().Dati()->Visibilita(*F().Dati()->Indice(data), Pianeta(pianeta),
                                               grafici::Ausilio::OcchioNudo);
        const double momento = vista->Cielo()->momento;
        const double minuto = 1.0 / 1440;
        QCOMPARE(v->sera && v->sera->inizio - minuto <= momento && momento <= v->sera->fine + minuto,
                 visibile);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("cielo.svg"));
        QCOMPARE(vista->Esporta(file), QString());
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString testo = QString::fromUtf8(svg.readAll());
        const QRegularExpression atteso(
            QStringLiteral("%1 [^<]*: %2 \\(margine %3\\d+,\\d\\)")
                .arg(grafici::NomePianeta(Pianeta(pianeta)),
                     visibile ? QStringLiteral("si vede") : QStringLiteral("non si vede"),
                     visibile ? QStringLiteral("\\+") : QStringLiteral("\u2212")));
        QVERIFY2(testo.contains(atteso), qPrintable(atteso.pattern()));
    }
};

QTEST_MAIN(ProvaVisibilitaFinestra)
#include "test_visibilita_finestra.moc"
