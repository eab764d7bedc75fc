// The window under random use: rounds of random texts in the five date and time boxes
// (numbers plausible and absurd, letters, signs, exponents, both decimal separators,
// non-ASCII), each followed by a random command, searches included. After every round the
// window is alive, the boxes hold either the texts typed (the command stopped with a
// message) or a normalised date, and each panel shows the figures of the date it was last
// computed for, in the regional format of that moment.
//
// PIANETI_GIRI sets the number of rounds (default 300), PIANETI_SEME the random seed.
#include "astro/calendario.h"
#include "astro/conversioni.h"
#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/procedura.h"
#include "finestra_prova.h"
#include "tests/date_lontane.h"

#include <QDate>
#include <QLocale>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Tipo { Calcola, Oggi, Passo, Ricerca };

struct Comando {
    const char* bottone;
    Tipo tipo;
    std::string astro::DataOra::*casella; // the box a step edits first
    double giorni;                        // the step's change of the moment, days
    int pianeta;                          // the searched planet: 0 Mercury, 1 Venus
};

const Comando COMANDI[] = {
    {"Calcola", Tipo::Calcola, nullptr, 0, 0},
    {"Oggi", Tipo::Oggi, nullptr, 0, 0},
    {"Command1", Tipo::Passo, &astro::DataOra::ore, -1.0 / 24, 0},
    {"Command2", Tipo::Passo, &astro::DataOra::ore, 1.0 / 24, 0},
    {"Command3", Tipo::Passo, &astro::DataOra::minuti, -1.0 / 1440, 0},
    {"Command4", Tipo::Passo, &astro::DataOra::minuti, 1.0 / 1440, 0},
    {"Command5", Tipo::Passo, &astro::DataOra::giorno, 1, 0},
    {"Command6", Tipo::Passo, &astro::DataOra::giorno, -1, 0},
    {"MaxElong1", Tipo::Ricerca, nullptr, 0, 0},
    {"Cong1", Tipo::Ricerca, nullptr, 0, 0},
    {"MaxElong2", Tipo::Ricerca, nullptr, 0, 1},
    {"Cong2", Tipo::Ricerca, nullptr, 0, 1},
};

using astro::TestiPannello;

// The panel texts of a planet computed for five texts, in a separator; nothing when the
// moment lies outside the model's range.
std::optional<TestiPannello> Atteso(const astro::ElementiPianeta& pianeta,
                                    const astro::DataOra& data, const std::string& sep) {
    try {
        return astro::TestiDelPannello(astro::OsservaPianeta(pianeta, astro::IstanteImmesso(data)),
                                       sep);
    } catch (const astro::ErroreCalcolo&) {
        return std::nullopt;
    }
}

QString Testo(const std::string& s) {
    return QString::fromStdString(s);
}

std::string Descrivi(const astro::DataOra& d) {
    return d.giorno + " | " + d.mese + " | " + d.anno + " | " + d.ore + " | " + d.minuti;
}

bool NumeroIntero(const std::string& t) {
    static const QRegularExpression intero("^(0|-?[1-9][0-9]*)$");
    return intero.match(Testo(t)).hasMatch();
}

// Five plain whole numbers forming a date and time of the Gregorian calendar.
bool Normalizzata(const astro::DataOra& d) {
    for (const auto* t : {&d.giorno, &d.mese, &d.anno, &d.ore, &d.minuti}) {
        if (!NumeroIntero(*t)) {
            return false;
        }
    }
    const double anno = astro::LetturaTollerante(d.anno);
    const double mese = astro::LetturaTollerante(d.mese);
    const double giorno = astro::LetturaTollerante(d.giorno);
    const double ore = astro::LetturaTollerante(d.ore);
    const double minuti = astro::LetturaTollerante(d.minuti);
    if (mese < 1 || mese > 12 || ore < 0 || ore > 23 || minuti < 0 || minuti > 59) {
        return false;
    }
    auto resto = [&](double n) { return anno - n * std::floor(anno / n); };
    const bool bisestile = resto(4) == 0 && (resto(100) != 0 || resto(400) == 0);
    constexpr int GIORNI[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int ultimo = GIORNI[static_cast<int>(mese) - 1] + (mese == 2 && bisestile ? 1 : 0);
    return giorno >= 1 && giorno <= ultimo;
}

// Random texts of the kinds a user may type into a date or time box.
class Testi {
  public:
    explicit Testi(unsigned seme) : caso_(seme) {}

    int Intero(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso_); }
    template <typename T> const T& Uno(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Intero(0, static_cast<int>(v.size()) - 1))];
    }

    // Given: the box (0 day ... 4 minute). Returns: a plausible value two times in three,
    // otherwise an odd text.
    QString Casella(int casella) {
        if (Intero(0, 2) > 0) {
            return Plausibile(casella);
        }
        switch (Intero(0, 5)) {
        case 0:
            return Uno(STRANI);
        case 1:
            return Uno(ENORMI);
        case 2: // a sign, an exponent or a separator around a plausible value
            return Uno(PREFISSI) + Plausibile(casella) + Uno(SUFFISSI);
        case 3:
            return QString::number(std::ldexp(Intero(-1000, 1000), Intero(-1100, 1100)), 'g',
                                   Intero(1, 17));
        case 4:
            return Plausibile(casella) + Uno(SEPARATORI) + QString::number(Intero(0, 999));
        default:
            return QString::number(Intero(-100000, 100000));
        }
    }

  private:
    QString Plausibile(int casella) {
        constexpr int DA[] = {1, 1, 1800, 0, 0};
        constexpr int A[] = {31, 12, 2200, 23, 59};
        const int n = Intero(DA[casella] - 1, A[casella] + 1);
        return Intero(0, 9) == 0 ? QString("%1").arg(n, 2, 10, QChar('0')) : QString::number(n);
    }

    inline static const std::vector<QString> STRANI{
        "",      " ",     "abc",   "12h",    "inf", "-inf",     "nan",     "NaN", "e",
        "-",     "+",     ".",     ",",      "1e",  "1e+",      "--1",     "+-1", "0x10",
        "١٢",    "１２",  "½",     "dodici", "è",   "12\u00a0", "\t7",     " 7 ", "🌍",
        "1'000", "1 000", "1.2.3", "1,2,3",  "٫5",  "−5",       "12e-400", "-0",  "+0"};
    inline static const std::vector<QString> ENORMI{"1e6",
                                                    "-1e6",
                                                    "1e9",
                                                    "1e308",
                                                    "-1e308",
                                                    "1e309",
                                                    "1e300",
                                                    "1e-300",
                                                    "4e5",
                                                    "-3e5",
                                                    "99999999",
                                                    QString(400, QChar('9')),
                                                    "0." + QString(300, QChar('0')) + "1"};
    inline static const std::vector<QString> PREFISSI{"", "+", "-", " ", "0", "00"};
    inline static const std::vector<QString> SUFFISSI{"",  "e0", "E1", "e-1", ".",
                                                      ",", ".5", ",5", "e+2", "x"};
    inline static const std::vector<QString> SEPARATORI{".", ",", "e", "E-"};

    std::mt19937 caso_;
};

class TestFinestraCasuale : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<Form1Prova> finestra_;
    // Each panel's texts as last computed, for Mercury and Venus.
    std::array<TestiPannello, 2> pannelli_{};

    astro::DataOra Caselle() const {
        const QStringList t = Data(*finestra_);
        return {t[0].toStdString(), t[1].toStdString(), t[2].toStdString(), t[3].toStdString(),
                t[4].toStdString()};
    }

    void ScriviCaselle(const astro::DataOra& d) {
        ImpostaData(*finestra_,
                    {Testo(d.giorno), Testo(d.mese), Testo(d.anno), Testo(d.ore), Testo(d.minuti)});
    }

    // The panel's texts: 0 Mercury, 1 Venus.
    TestiPannello Mostrato(int pianeta) const {
        const QStringList t = ::Pannello(*finestra_, pianeta + 1);
        return {t[0].toStdString(), t[1].toStdString(), t[2].toStdString(), t[3].toStdString()};
    }

    // The moment a step should reach, in days: the edited box and Giorno read strictly in
    // the separator, the others leniently, plus the step.
    static std::optional<double> MomentoDelPasso(const astro::DataOra& d, const Comando& c,
                                                 const std::string& sep) {
        const auto modificato = astro::LetturaStretta(d.*c.casella, sep);
        const auto giorno = astro::LetturaStretta(d.giorno, sep);
        if (!modificato || !giorno) {
            return std::nullopt;
        }
        astro::DataOra letti = d;
        auto testo = [](double x) { return astro::TestoDoppio(x, "."); };
        letti.*c.casella = testo(*modificato);
        if (c.casella != &astro::DataOra::giorno) {
            letti.giorno = testo(*giorno);
        }
        return astro::IstanteImmesso(letti) + c.giorni;
    }

    void VerificaGiro(int giro, const Comando& c, const astro::DataOra& scritti,
                      const std::array<TestiPannello, 2>& prima, const std::string& sep) {
        const astro::DataOra ora = Caselle();
        const bool errore = !finestra_->errori.isEmpty();
        const QByteArray contesto = QString("giro %1, %2 su [%3] -> [%4]%5")
                                        .arg(giro)
                                        .arg(c.bottone)
                                        .arg(Testo(Descrivi(scritti)))
                                        .arg(Testo(Descrivi(ora)))
                                        .arg(errore ? ": " + finestra_->errori.join(" / ") : "")
                                        .toUtf8();
        QVERIFY2(finestra_->isVisible(), contesto);
        QVERIFY2(finestra_->errori.size() <= 1, contesto);
        for (const QString& m : finestra_->errori) {
            QVERIFY2(m == astro::MESSAGGIO_FUORI_INTERVALLO || m.startsWith("Il testo di "),
                     contesto);
        }

        const astro::ElementiPianeta* elementi[] = {&astro::MERCURIO, &astro::VENERE};
        auto mostra = [&](int p) { return Mostrato(p); };
        auto atteso = [&](int p, const astro::DataOra& d) { return Atteso(*elementi[p], d, sep); };

        if (c.tipo == Tipo::Ricerca) {
            const int p = c.pianeta;
            const int altro = 1 - p;
            // The other planet keeps its earlier date; the searched one shows the day in the
            // boxes, or, stopped on its first day, may still show its earlier figures.
            QVERIFY2(mostra(altro) == prima[static_cast<std::size_t>(altro)], contesto);
            QVERIFY2(ora == scritti || Normalizzata(ora), contesto);
            const auto qui = atteso(p, ora);
            const bool coerente = qui && mostra(p) == *qui;
            QVERIFY2(coerente || (errore && ora == scritti &&
                                  mostra(p) == prima[static_cast<std::size_t>(p)]),
                     contesto);
            QVERIFY2(errore || coerente, contesto);
        } else if (errore) {
            // Nothing changed: the texts typed and both panels as they were.
            QVERIFY2(ora == scritti, contesto);
            QVERIFY2(mostra(0) == prima[0] && mostra(1) == prima[1], contesto);
        } else {
            for (int p : {0, 1}) {
                const auto qui = atteso(p, ora);
                QVERIFY2(qui && mostra(p) == *qui, contesto);
            }
            switch (c.tipo) {
            case Tipo::Calcola:
                QVERIFY2(ora == scritti, contesto);
                break;
            case Tipo::Oggi: {
                const QDate oggi = QDate::currentDate();
                QVERIFY2(astro::LetturaTollerante(ora.giorno) == oggi.day() &&
                             astro::LetturaTollerante(ora.mese) == oggi.month() &&
                             astro::LetturaTollerante(ora.anno) == oggi.year() &&
                             ora.ore == scritti.ore && ora.minuti == scritti.minuti,
                         contesto);
                break;
            }
            case Tipo::Passo: {
                // The step moved the moment by its amount, to the whole minute (the day
                // step's 0.0001-day nudge included).
                QVERIFY2(Normalizzata(ora), contesto);
                const auto momento = MomentoDelPasso(scritti, c, sep);
                QVERIFY2(momento.has_value(), contesto);
                const double minuti = astro::IstanteImmesso(ora) * 1440;
                QVERIFY2(std::fabs(minuti - (*momento * 1440 + 0.144)) <= 0.51, contesto);
                break;
            }
            case Tipo::Ricerca:
                break;
            }
        }
    }

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        finestra_ = ApriFinestra();
        QCOMPARE(finestra_->errori, QStringList());
    }

    void init() {
        QLocale::setDefault(QLocale::c());
        finestra_->errori.clear();
        ScriviCaselle({"24", "3", "2020", "12", "0"});
        Clic(*finestra_, "Calcola");
        QCOMPARE(finestra_->errori, QStringList());
        for (int p : {0, 1}) {
            pannelli_[static_cast<std::size_t>(p)] = Mostrato(p);
        }
    }

    // Far dates typed into the boxes: every command stops at once with the out-of-range
    // message, and the boxes and both panels stay as they were.
    void FarDatesAreRefusedByEveryCommand_data() {
        QTest::addColumn<QStringList>("testi");
        QTest::addColumn<QString>("bottone");
        for (const auto& lontana : prove::DateLontane()) {
            const astro::DataOra& d = lontana.data;
            const QStringList testi{Testo(d.giorno), Testo(d.mese), Testo(d.anno), Testo(d.ore),
                                    Testo(d.minuti)};
            for (const char* bottone : {"Calcola", "Command5", "Command2", "Cong2"}) {
                QTest::addRow("%s %s", lontana.nome, bottone) << testi << QString(bottone);
            }
        }
    }

    void FarDatesAreRefusedByEveryCommand() {
        QFETCH(QStringList, testi);
        QFETCH(QString, bottone);
        ImpostaData(*finestra_, testi);
        Clic(*finestra_, bottone);
        QCOMPARE(finestra_->errori, QStringList{astro::MESSAGGIO_FUORI_INTERVALLO});
        QCOMPARE(Data(*finestra_), testi);
        QCOMPARE(Mostrato(0), pannelli_[0]);
        QCOMPARE(Mostrato(1), pannelli_[1]);
    }

    // "inf" and "nan" follow the readings: Calcola reads them leniently, as 0; a step
    // reads its box strictly and refuses them with the error box, changing nothing.
    void InfAndNanFollowTheReadings_data() {
        QTest::addColumn<QString>("testo");
        QTest::newRow("inf") << "inf";
        QTest::newRow("nan") << "nan";
        QTest::newRow("-inf") << "-inf";
    }

    void InfAndNanFollowTheReadings() {
        QFETCH(QString, testo);
        const QStringList testi{"24", "3", "2020", "12", testo};
        ImpostaData(*finestra_, testi);
        Clic(*finestra_, "Calcola");
        QCOMPARE(finestra_->errori, QStringList());
        QCOMPARE(Data(*finestra_), testi);
        QCOMPARE(Mostrato(0), pannelli_[0]); // minute 0: the figures of 24/3/2020 12:00

        Clic(*finestra_, "Command4");
        QCOMPARE(finestra_->errori.size(), 1);
        QVERIFY(finestra_->errori[0].contains("Minuti") && finestra_->errori[0].contains(testo));
        QCOMPARE(Data(*finestra_), testi);
        QCOMPARE(Mostrato(0), pannelli_[0]);
        QCOMPARE(Mostrato(1), pannelli_[1]);
    }

    void RandomTextsAndCommandsLeaveAConsistentWindow() {
        const unsigned seme = qEnvironmentVariableIsSet("PIANETI_SEME")
                                  ? qEnvironmentVariableIntValue("PIANETI_SEME")
                                  : 20240415u;
        const int giri = qEnvironmentVariableIsSet("PIANETI_GIRI")
                             ? qEnvironmentVariableIntValue("PIANETI_GIRI")
                             : 300;
        qInfo("seme %u, %d giri", seme, giri);
        Testi testi(seme);
        int riusciti = 0;
        for (int giro = 0; giro < giri; ++giro) {
            // The regional format changes now and then: C (full stop) or Italian (comma).
            const bool italiano = testi.Intero(0, 1) == 1;
            QLocale::setDefault(italiano ? QLocale(QLocale::Italian, QLocale::Italy)
                                         : QLocale::c());
            const std::string sep = italiano ? "," : ".";

            QStringList digitati = Data(*finestra_);
            for (int i = 0; i < digitati.size(); ++i) {
                // Sometimes the box keeps what the last command wrote.
                if (testi.Intero(0, 4) > 0) {
                    digitati[i] = testi.Casella(i);
                }
            }
            ImpostaData(*finestra_, digitati);
            // Searches are the slow commands: one round in ten.
            const bool cerca = testi.Intero(0, 9) == 0;
            const Comando& c = cerca ? COMANDI[testi.Intero(8, 11)] : COMANDI[testi.Intero(0, 7)];

            const astro::DataOra scritti = Caselle();
            const auto prima = pannelli_;
            finestra_->errori.clear();
            Clic(*finestra_, c.bottone);

            VerificaGiro(giro, c, scritti, prima, sep);
            if (QTest::currentTestFailed()) {
                qInfo("seme %u", seme);
                return;
            }
            riusciti += finestra_->errori.isEmpty() ? 1 : 0;
            for (int p : {0, 1}) {
                pannelli_[static_cast<std::size_t>(p)] = Mostrato(p);
            }
        }
        qInfo("%d giri su %d senza errore", riusciti, giri);
        // The texts are drawn so that both outcomes are exercised.
        QVERIFY(riusciti > giri / 5);
        QVERIFY(riusciti < giri);
    }
};

} // namespace

QTEST_MAIN(TestFinestraCasuale)
#include "test_finestra_casuale.moc"
