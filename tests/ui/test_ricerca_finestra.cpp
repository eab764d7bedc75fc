// The four search buttons through the window: results against the almanac, the day
// found at a month's and a year's end, the start day never a result, the elongation of
// the start computed afresh, the other panel untouched, the days repainted as they pass,
// and the pointer.
#include "finestra_prova.h"
#include "ui/applicazione.h"

#include <QDate>
#include <QtTest>

namespace {

QDate DataDelleCaselle(QWidget& f) {
    const QStringList d = Data(f);
    return QDate(d[2].toInt(), d[1].toInt(), d[0].toInt());
}

// Counts the paint events a control receives, and the window's pointer at each of them.
class Spia : public QObject {
  public:
    Spia(QWidget* controllo, QWidget* finestra) : finestra_(finestra) {
        controllo->installEventFilter(this);
    }
    int pitture = 0;
    QList<Qt::CursorShape> puntatori;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            ++pitture;
            puntatori << finestra_->cursor().shape();
        }
        return false;
    }

  private:
    QWidget* finestra_;
};

} // namespace

class ProvaRicercaFinestra : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void eventiDellAlmanacco_data();
    void eventiDellAlmanacco();
    void giornoTrovatoAFineMese_data();
    void giornoTrovatoAFineMese();
    void ilGiornoDiPartenzaNonEMaiIlRisultato();
    void elongazioneDiPartenzaCalcolataAllInizio();
    void laltroPannelloNonCambia();
    void ridisegnoGiornoPerGiornoEPuntatore();
    void erroreFermaLaRicerca();
};

void ProvaRicercaFinestra::initTestCase() {
    QVERIFY(ui::PreparaApplicazione(*qApp));
    QLocale::setDefault(QLocale::c());
}

void ProvaRicercaFinestra::eventiDellAlmanacco_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QDate>("inizio");
    QTest::addColumn<QDate>("evento");
    QTest::addColumn<QString>("parola"); // the visibility word on the day found
    QTest::newRow("Mercurio, massima elongazione est, oltre fine anno")
        << "MaxElong1" << QDate(2019, 12, 20) << QDate(2020, 2, 10) << "Sera";
    QTest::newRow("Mercurio, massima elongazione ovest")
        << "MaxElong1" << QDate(2020, 2, 15) << QDate(2020, 3, 24) << "Mattina";
    QTest::newRow("Mercurio, congiunzione inferiore")
        << "Cong1" << QDate(2020, 1, 28) << QDate(2020, 2, 26) << "Invisibile";
    QTest::newRow("Venere, massima elongazione est, oltre fine anno")
        << "MaxElong2" << QDate(2019, 12, 1) << QDate(2020, 3, 24) << "Sera";
    QTest::newRow("Venere, congiunzione inferiore")
        << "Cong2" << QDate(2020, 4, 25) << QDate(2020, 6, 3) << "Invisibile";
    QTest::newRow("Venere, massima elongazione ovest")
        << "MaxElong2" << QDate(2020, 6, 10) << QDate(2020, 8, 13) << "Mattina";
}

void ProvaRicercaFinestra::eventiDellAlmanacco() {
    QFETCH(QString, bottone);
    QFETCH(QDate, inizio);
    QFETCH(QDate, evento);
    QFETCH(QString, parola);
    auto f = ApriFinestra();
    ImpostaData(*f, {QString::number(inizio.day()), QString::number(inizio.month()),
                     QString::number(inizio.year()), "12", "0"});
    Clic(*f, bottone);
    QVERIFY(f->errori.isEmpty());
    const QDate trovato = DataDelleCaselle(*f);
    QVERIFY2(std::abs(trovato.daysTo(evento)) <= 1, qPrintable(trovato.toString(Qt::ISODate)));
    const int n = bottone.endsWith('1') ? 1 : 2;
    QCOMPARE(Pannello(*f, n)[3], parola);
    // The planet was computed once more on the day found: Calcola shows it again.
    const QStringList pannello = Pannello(*f, n);
    const QImage figura = Figura(*f, n);
    Clic(*f, "Calcola");
    QCOMPARE(Pannello(*f, n), pannello);
    QCOMPARE(Figura(*f, n), figura);
}

void ProvaRicercaFinestra::giornoTrovatoAFineMese_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QStringList>("inizio");
    QTest::addColumn<QStringList>("trovato");
    // The boxes show the first of the next month when the day is found; the step back
    // passes through a day of -1.
    QTest::newRow("30 giugno") << "Cong1" << QStringList{"5", "6", "2020", "12", "0"}
                               << QStringList{"30", "6", "2020", "12", "0"};
    QTest::newRow("31 marzo") << "MaxElong1" << QStringList{"1", "3", "2013", "12", "0"}
                              << QStringList{"31", "3", "2013", "12", "0"};
    QTest::newRow("31 dicembre") << "MaxElong1" << QStringList{"1", "12", "2028", "12", "0"}
                                 << QStringList{"31", "12", "2028", "12", "0"};
}

void ProvaRicercaFinestra::giornoTrovatoAFineMese() {
    QFETCH(QString, bottone);
    QFETCH(QStringList, inizio);
    QFETCH(QStringList, trovato);
    auto f = ApriFinestra();
    ImpostaData(*f, inizio);
    Clic(*f, bottone);
    QVERIFY(f->errori.isEmpty());
    QCOMPARE(Data(*f), trovato);
}

void ProvaRicercaFinestra::ilGiornoDiPartenzaNonEMaiIlRisultato() {
    auto f = ApriFinestra();
    ImpostaData(*f, {"1", "12", "2019", "12", "0"});
    Clic(*f, "MaxElong2");
    const QDate primo = DataDelleCaselle(*f);
    // Again from the day found: the next greatest elongation, on the other side.
    Clic(*f, "MaxElong2");
    const QDate secondo = DataDelleCaselle(*f);
    QVERIFY(primo.daysTo(secondo) > 100);
    QVERIFY(std::abs(secondo.daysTo(QDate(2020, 8, 13))) <= 1);
    QCOMPARE(Pannello(*f, 2)[3], QString("Mattina"));
}

void ProvaRicercaFinestra::elongazioneDiPartenzaCalcolataAllInizio() {
    auto f = ApriFinestra();
    // Mercury's latest computation on 10 February 2020 (about 18 degrees east); then the
    // boxes typed to 1 March, just after inferior conjunction (under 10 degrees and
    // growing), with nothing computed. The elongation of 10 February must not stand for
    // the start: it would make 2 March a conjunction.
    ImpostaData(*f, {"10", "2", "2020", "12", "0"});
    Clic(*f, "Calcola");
    ImpostaData(*f, {"1", "3", "2020", "12", "0"});
    Clic(*f, "Cong1");
    const QDate trovato = DataDelleCaselle(*f);
    QVERIFY2(std::abs(trovato.daysTo(QDate(2020, 5, 4))) <= 1,
             qPrintable(trovato.toString(Qt::ISODate)));
    // A superior conjunction: the disc almost fully lit.
    QVERIFY(Pannello(*f, 1)[1].toDouble() > 0.95);

    // After a Venus search moved the boxes, a Mercury search starts from the new day.
    ImpostaData(*f, {"25", "4", "2020", "12", "0"});
    Clic(*f, "Calcola");
    Clic(*f, "Cong2"); // Venus to 3 June 2020; Mercury's elongation still of 25 April
    Clic(*f, "Cong1");
    const QDate mercurio = DataDelleCaselle(*f);
    QVERIFY2(std::abs(mercurio.daysTo(QDate(2020, 6, 30))) <= 1,
             qPrintable(mercurio.toString(Qt::ISODate)));
}

void ProvaRicercaFinestra::laltroPannelloNonCambia() {
    auto f = ApriFinestra();
    ImpostaData(*f, {"20", "12", "2019", "12", "0"});
    Clic(*f, "Calcola");
    const QStringList venere = Pannello(*f, 2);
    const QImage figura = Figura(*f, 2);
    const double elongazione = f->ElongVenere();
    Clic(*f, "MaxElong1");
    QCOMPARE(Pannello(*f, 2), venere);
    QCOMPARE(Figura(*f, 2), figura);
    QCOMPARE(f->ElongVenere(), elongazione);
    QVERIFY(DataDelleCaselle(*f) > QDate(2020, 2, 1));
}

void ProvaRicercaFinestra::ridisegnoGiornoPerGiornoEPuntatore() {
    auto f = ApriFinestra();
    ImpostaData(*f, {"15", "2", "2020", "7", "45"});
    Clic(*f, "Calcola");
    QCoreApplication::processEvents();
    Spia figura(Controllo<QWidget>(*f, "Picture1"), f.get());
    Spia giorno(Controllo<QWidget>(*f, "Giorno"), f.get());
    Spia ore(Controllo<QWidget>(*f, "Ore"), f.get());
    Spia altra(Controllo<QWidget>(*f, "Picture2"), f.get());
    Clic(*f, "MaxElong1");
    const int giorni = static_cast<int>(QDate(2020, 2, 15).daysTo(DataDelleCaselle(*f)));
    // Every day of the loop reached the screen at once, with the hourglass up.
    QVERIFY2(figura.pitture >= giorni, qPrintable(QString::number(figura.pitture)));
    QVERIFY(giorno.pitture >= giorni);
    QVERIFY(figura.puntatori.count(Qt::WaitCursor) >= giorni);
    QCOMPARE(ore.pitture, 0);
    QCOMPARE(altra.pitture, 0);
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
    // The hour and minute entered are kept.
    QCOMPARE(Data(*f).mid(3), QStringList({"7", "45"}));
}

void ProvaRicercaFinestra::erroreFermaLaRicerca() {
    // The model's range ends in November of the year 269869: the search meets its end.
    auto f = ApriFinestra();
    ImpostaData(*f, {"15", "11", "269869", "12", "0"});
    Clic(*f, "MaxElong1");
    QCOMPARE(f->errori, QStringList{"Data fuori dall'intervallo di calcolo"});
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(f->isVisible());
    // The boxes and the panel show the last day computed, together.
    QCOMPARE(Data(*f)[2], QString("269869"));
    const QStringList pannello = Pannello(*f, 1);
    const QImage figura = Figura(*f, 1);
    Clic(*f, "Calcola");
    QCOMPARE(f->errori.size(), 1);
    QCOMPARE(Pannello(*f, 1), pannello);
    QCOMPARE(Figura(*f, 1), figura);
}

QTEST_MAIN(ProvaRicercaFinestra)
#include "test_ricerca_finestra.moc"
