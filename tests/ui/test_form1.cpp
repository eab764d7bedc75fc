// Form1 with real widgets and real clicks: the start-up, the layout as a table, the focus
// order, the commands Calcola, Oggi and Chiudi, the six steps with their carries, and the
// errors that stop a command without changing the window.
#include "astro/errore.h"
#include "astro/procedura.h"
#include "finestra_prova.h"
#include "pixel_prova.h"
#include "ui/applicazione.h"
#include "ui/icona.h"
#include "ui/linea.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include <optional>
#include <stdexcept>

namespace {

const QLocale ITALIANO(QLocale::Italian, QLocale::Italy);

void ImpostaLocale(const QString& nome) {
    QLocale::setDefault(nome == "it" ? ITALIANO : QLocale::c());
}

// The name of the control that holds the focus (a combo box's own text field counts as
// the combo box).
QString NomeDelFuoco(QWidget& finestra) {
    QWidget* w = QApplication::focusWidget();
    while (w != nullptr && w->parentWidget() != &finestra) {
        w = w->parentWidget();
    }
    return w != nullptr ? w->objectName() : QString();
}

struct Istantanea {
    QStringList data, mercurio, venere;
    QImage figura1, figura2;
    double elongMercurio, elongVenere;
    bool operator==(const Istantanea&) const = default;
};

Istantanea Fotografa(Form1Prova& f) {
    return {Data(f),      Pannello(f, 1),    Pannello(f, 2), Figura(f, 1),
            Figura(f, 2), f.ElongMercurio(), f.ElongVenere()};
}

// A day near the model's end on which Mercury computes and Venus is refused, at 12:00 UT.
const QStringList GIORNO_SOLO_MERCURIO{"21", "12", "179991", "12", "0"};

} // namespace

class ProvaForm1 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();

    void avvioConLaDataDiOggi();
    void finestraFissaECentrata();
    void disposizione_data();
    void disposizione();
    void testiLeggibili();
    void elenchiDelleCaselle_data();
    void elenchiDelleCaselle();
    void linee();
    void ordineDelFuoco();
    void invioEdEscNonFannoNulla();
    void esempioDel2020_data();
    void esempioDel2020();
    void calcolaLasciaLeCaselleComeScritte();
    void oggiScriveLaDataDelSistema();
    void passi_data();
    void passi();
    void erroriDeiPassi_data();
    void erroriDeiPassi();
    void calcolaFuoriIntervallo();
    void nienteAMeta_data();
    void nienteAMeta();
    void ogniErroreFinisceNelRiquadro();
    void discoColDiametroDiUnDecimoDiGiornoDopo();
    void riquadroErroreInItaliano();
    void menuContestualeInItaliano();
    void icona();
    void chiudiChiudeLaFinestra();
};

void ProvaForm1::initTestCase() {
    QVERIFY(ui::PreparaApplicazione(*qApp));
    QLocale::setDefault(QLocale::c());
}

void ProvaForm1::cleanup() {
    QLocale::setDefault(QLocale::c());
}

void ProvaForm1::avvioConLaDataDiOggi() {
    const QDate prima = QDate::currentDate();
    auto f = ApriFinestra();
    if (QDate::currentDate() != prima) {
        QSKIP("la data e' cambiata durante la prova");
    }
    QCOMPARE(Data(*f), QStringList({prima.toString("dd"), prima.toString("MM"),
                                    prima.toString("yyyy"), "12", "0"}));
    for (int n : {1, 2}) {
        for (const QString& t : Pannello(*f, n)) {
            QVERIFY(!t.isEmpty());
        }
        // Both discs drawn: yellow on the blue sky.
        const QImage img = Figura(*f, n);
        QVERIFY(ContaTutti(img, QColor(255, 255, 0)) > 20);
        QCOMPARE(img.pixelColor(199, 199), QColor(0, 0, 255));
    }
    QVERIFY(f->ElongMercurio() > 0);
    QVERIFY(f->ElongVenere() > 0);
    QVERIFY(f->errori.isEmpty());
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
}

void ProvaForm1::finestraFissaECentrata() {
    auto f = ApriFinestra();
    QCOMPARE(f->objectName(), QString("Form1"));
    QCOMPARE(f->windowTitle(), QString("Pianeti Interni"));
    QCOMPARE(f->size(), QSize(632, 453));
    QCOMPARE(f->minimumSize(), QSize(632, 453));
    QCOMPARE(f->maximumSize(), QSize(632, 453));
    const Qt::WindowFlags flags = f->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint centro = f->screen()->availableGeometry().center();
    QVERIFY((f->geometry().center() - centro).manhattanLength() <= 2);
    QVERIFY(!f->windowIcon().isNull());
}

void ProvaForm1::disposizione_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QRect>("riquadro");
    QTest::addColumn<QColor>("colore"); // text colour of a label; invalid for the rest
    const QColor rosso(255, 0, 0), viola(192, 0, 192), blu(0, 0, 255), nessuno;
    auto riga = [](const char* nome, const char* tipo, const QString& testo, QRect r, QColor c) {
        QTest::newRow(nome) << QString(tipo) << testo << r << c;
    };
    riga("Label1", "QLabel", "Mercurio", {88, 16, 81, 25}, rosso);
    riga("Picture1", "ui::RiquadroImmagine", "", {32, 48, 200, 200}, nessuno);
    riga("Label2", "QLabel", "Diameto angolare (\")", {32, 272, 105, 17}, rosso);
    riga("Label3", "QLabel", "Fase", {176, 272, 25, 17}, rosso);
    riga("Diametro1", "QLineEdit", "", {40, 288, 73, 25}, nessuno);
    riga("Fase1", "QLineEdit", "", {152, 288, 73, 25}, nessuno);
    riga("Label4", "QLabel", "Elongazione (°)", {40, 328, 73, 17}, rosso);
    riga("Label5", "QLabel", "Visibilità", {168, 328, 41, 17}, rosso);
    riga("Elongazione1", "QLineEdit", "", {40, 344, 73, 25}, nessuno);
    riga("Visibilità1", "QLineEdit", "", {152, 344, 73, 25}, nessuno);
    riga("MaxElong1", "QPushButton", "Ricerca M.E.", {40, 400, 73, 25}, nessuno);
    riga("Cong1", "QPushButton", "Ricerca Con.", {152, 400, 73, 25}, nessuno);
    riga("Label10", "QLabel", "Venere", {344, 16, 73, 25}, viola);
    riga("Picture2", "ui::RiquadroImmagine", "", {280, 48, 200, 200}, nessuno);
    riga("Label6", "QLabel", "Diametro angolare (\")", {280, 272, 105, 17}, viola);
    riga("Label7", "QLabel", "Fase", {424, 272, 33, 17}, viola);
    riga("Diametro2", "QLineEdit", "", {288, 288, 73, 25}, nessuno);
    riga("Fase2", "QLineEdit", "", {400, 288, 73, 25}, nessuno);
    riga("Label8", "QLabel", "Elongazione (°)", {288, 328, 73, 17}, viola);
    riga("Label9", "QLabel", "Visibilità", {416, 328, 41, 17}, viola);
    riga("Elongazione2", "QLineEdit", "", {288, 344, 73, 25}, nessuno);
    riga("Visibilità2", "QLineEdit", "", {400, 344, 73, 25}, nessuno);
    riga("MaxElong2", "QPushButton", "Ricerca M.E.", {288, 400, 73, 25}, nessuno);
    riga("Cong2", "QPushButton", "Ricerca Con.", {400, 400, 73, 25}, nessuno);
    riga("Label11", "QLabel", "Giorno", {552, 40, 41, 17}, blu);
    riga("Giorno", "QComboBox", "", {528, 56, 81, 21}, nessuno);
    riga("Label12", "QLabel", "Mese", {552, 88, 33, 17}, blu);
    riga("Mese", "QComboBox", "", {528, 104, 81, 21}, nessuno);
    riga("Label13", "QLabel", "Anno", {552, 136, 33, 17}, blu);
    riga("Anno", "QComboBox", "", {528, 152, 81, 21}, nessuno);
    riga("Label14", "QLabel", "TU (hh.mm)", {536, 184, 65, 17}, blu);
    riga("Ore", "QComboBox", "12", {520, 200, 41, 21}, nessuno);
    riga("Minuti", "QComboBox", "0", {576, 200, 41, 21}, nessuno);
    riga("Command5", "QPushButton", "+1g", {528, 240, 33, 25}, nessuno);
    riga("Command6", "QPushButton", "-1g", {576, 240, 33, 25}, nessuno);
    riga("Command2", "QPushButton", "+60", {528, 272, 33, 25}, nessuno);
    riga("Command1", "QPushButton", "-60", {576, 272, 33, 25}, nessuno);
    riga("Command4", "QPushButton", "+1", {528, 304, 33, 25}, nessuno);
    riga("Command3", "QPushButton", "-1", {576, 304, 33, 25}, nessuno);
    riga("Calcola", "QPushButton", "Calcola", {528, 344, 81, 25}, nessuno);
    riga("Oggi", "QPushButton", "Oggi", {528, 376, 81, 25}, nessuno);
    riga("Chiudi", "QPushButton", "Chiudi", {528, 408, 81, 25}, nessuno);
}

void ProvaForm1::disposizione() {
    QFETCH(QString, tipo);
    QFETCH(QString, testo);
    QFETCH(QRect, riquadro);
    QFETCH(QColor, colore);
    // Built but not shown: the design texts, before the start-up fills the boxes.
    Form1Prova f;
    QWidget* c = Controllo<QWidget>(f, QTest::currentDataTag());
    QCOMPARE(QString(c->metaObject()->className()), tipo);
    QCOMPARE(c->geometry(), riquadro);
    QVERIFY(!c->accessibleName().isEmpty());
    if (auto* e = qobject_cast<QLabel*>(c)) {
        QCOMPARE(e->text(), testo);
        QCOMPARE(e->palette().color(QPalette::WindowText), colore);
        QCOMPARE(e->focusPolicy(), Qt::NoFocus);
    } else if (auto* b = qobject_cast<QPushButton*>(c)) {
        QCOMPARE(b->text(), testo);
        QVERIFY(!b->isDefault() && !b->autoDefault());
    } else if (auto* t = qobject_cast<QComboBox*>(c)) {
        QVERIFY(t->isEditable());
        QCOMPARE(t->currentText(), testo);
    } else if (auto* l = qobject_cast<QLineEdit*>(c)) {
        QCOMPARE(l->text(), testo);
    }
}

void ProvaForm1::testiLeggibili() {
    Form1Prova f;
    // The planet names in 13.5 points of a 96 dpi screen, the other captions smaller.
    for (const char* nome : {"Label1", "Label10"}) {
        QCOMPARE(Controllo<QLabel>(f, nome)->font().pixelSize(), 18);
    }
    // Every caption fits its control at the given geometry.
    for (QLabel* e : f.findChildren<QLabel*>()) {
        const QFontMetrics m(e->font());
        QVERIFY2(m.horizontalAdvance(e->text()) <= e->width() && m.height() <= e->height(),
                 qPrintable(e->objectName()));
    }
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width() - 6,
                 qPrintable(b->objectName()));
    }
    for (QComboBox* t : f.findChildren<QComboBox*>()) {
        QVERIFY2(t->fontMetrics().height() <= t->height() - 4, qPrintable(t->objectName()));
    }
}

void ProvaForm1::elenchiDelleCaselle_data() {
    QTest::addColumn<QStringList>("elenco");
    auto numeri = [](int da, int a, int passo) {
        QStringList n;
        for (int i = da; i <= a; i += passo) {
            n << QString::number(i);
        }
        return n;
    };
    QTest::newRow("Giorno") << numeri(1, 31, 1);
    QTest::newRow("Mese") << numeri(1, 12, 1);
    QTest::newRow("Anno") << numeri(2000, 2010, 1);
    QTest::newRow("Ore") << numeri(0, 23, 1);
    QTest::newRow("Minuti") << numeri(0, 55, 5);
}

void ProvaForm1::elenchiDelleCaselle() {
    QFETCH(QStringList, elenco);
    Form1Prova f;
    auto* t = Controllo<QComboBox>(f, QTest::currentDataTag());
    QStringList voci;
    for (int i = 0; i < t->count(); ++i) {
        voci << t->itemText(i);
    }
    QCOMPARE(voci, elenco);
}

void ProvaForm1::linee() {
    Form1Prova f;
    auto* l1 = Controllo<ui::Linea>(f, "Line1");
    auto* l2 = Controllo<ui::Linea>(f, "Line2");
    QCOMPARE(l1->Da(), QPoint(256, 0));
    QCOMPARE(l1->A(), QPoint(256, 456));
    QCOMPARE(l1->Colore(), QColor(255, 255, 255));
    QCOMPARE(l2->Da(), QPoint(504, 448));
    QCOMPARE(l2->A(), QPoint(504, 0));
    QCOMPARE(l2->Colore(), f.palette().color(QPalette::Window));
    QCOMPARE(l1->Larghezza(), 2);
    QCOMPARE(l2->Larghezza(), 2);
    // Line1 shows white in the window between the two panels.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.grab().toImage().pixelColor(256, 300), QColor(255, 255, 255));
}

void ProvaForm1::ordineDelFuoco() {
    auto f = ApriFinestra();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    const QStringList atteso{"Picture1",    "Picture2",     "Giorno",      "Mese",      "Anno",
                             "Ore",         "Calcola",      "Oggi",        "Chiudi",    "Diametro1",
                             "Fase1",       "Elongazione1", "Visibilità1", "Diametro2", "Fase2",
                             "Visibilità2", "Elongazione2", "MaxElong1",   "Cong1",     "MaxElong2",
                             "Cong2",       "Command1",     "Command2",    "Minuti",    "Command3",
                             "Command4",    "Command5",     "Command6",    "Picture1"};
    Controllo<QWidget>(*f, "Picture1")->setFocus(Qt::TabFocusReason);
    QStringList visto{NomeDelFuoco(*f)};
    for (int i = 1; i < atteso.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visto << NomeDelFuoco(*f);
    }
    QCOMPARE(visto, atteso);
}

void ProvaForm1::invioEdEscNonFannoNulla() {
    auto f = ApriFinestra();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    const Istantanea prima = Fotografa(*f);
    auto* giorno = Controllo<QComboBox>(*f, "Giorno");
    giorno->lineEdit()->setFocus();
    giorno->lineEdit()->selectAll();
    QTest::keyClicks(giorno->lineEdit(), "1");
    QTest::keyClick(giorno->lineEdit(), Qt::Key_Return);
    QTest::keyClick(giorno->lineEdit(), Qt::Key_Enter);
    QTest::keyClick(giorno->lineEdit(), Qt::Key_Escape);
    // Typed as it stands: no completion to "10", nothing added to the list.
    QCOMPARE(giorno->currentText(), QString("1"));
    QCOMPARE(giorno->count(), 31);
    auto* fase = Controllo<QLineEdit>(*f, "Fase1");
    fase->setFocus();
    QTest::keyClick(fase, Qt::Key_Return);
    QTest::keyClick(fase, Qt::Key_Escape);
    // Picking from a list computes nothing either.
    Controllo<QComboBox>(*f, "Anno")->setCurrentIndex(5);
    QCOMPARE(Controllo<QComboBox>(*f, "Anno")->currentText(), QString("2005"));
    Istantanea dopo = Fotografa(*f);
    QCOMPARE(dopo.mercurio, prima.mercurio);
    QCOMPARE(dopo.venere, prima.venere);
    QVERIFY(dopo.figura1 == prima.figura1 && dopo.figura2 == prima.figura2);
    QVERIFY(f->isVisible());
    QVERIFY(f->errori.isEmpty());
}

void ProvaForm1::esempioDel2020_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("mercurio");
    QTest::addColumn<QStringList>("venere");
    QTest::newRow("punto") << "C" << QStringList{"7.33", "0.531", "27.78", "Mattina"}
                           << QStringList{"23.63", "0.514", "46.08", "Sera"};
    QTest::newRow("virgola") << "it" << QStringList{"7,33", "0,531", "27,78", "Mattina"}
                             << QStringList{"23,63", "0,514", "46,08", "Sera"};
}

void ProvaForm1::esempioDel2020() {
    QFETCH(QString, locale);
    QFETCH(QStringList, mercurio);
    QFETCH(QStringList, venere);
    ImpostaLocale(locale);
    auto f = ApriFinestra();
    ImpostaData(*f, {"24", "3", "2020", "12", "0"});
    Clic(*f, "Calcola");
    QCOMPARE(Pannello(*f, 1), mercurio);
    QCOMPARE(Pannello(*f, 2), venere);
    QCOMPARE(Data(*f), QStringList({"24", "3", "2020", "12", "0"}));
    // The unrounded elongation of the entered moment.
    QVERIFY(std::abs(f->ElongMercurio() - 27.78226) < 1e-4);
    QVERIFY(std::abs(f->ElongVenere() - 46.07615) < 1e-4);
    // Gibbous figures lit on the left (Mattina) and on the right (Sera).
    const QImage m = Figura(*f, 1);
    const QImage v = Figura(*f, 2);
    const QColor giallo(255, 255, 0), blu(0, 0, 255);
    QCOMPARE(m.pixelColor(95, 100), giallo);
    QCOMPARE(m.pixelColor(106, 100), blu);
    QCOMPARE(v.pixelColor(120, 100), giallo);
    QCOMPARE(v.pixelColor(80, 100), blu);
    // The same texts and pictures a second time.
    const Istantanea prima = Fotografa(*f);
    Clic(*f, "Calcola");
    QVERIFY(Fotografa(*f) == prima);
    QVERIFY(f->errori.isEmpty());
}

void ProvaForm1::calcolaLasciaLeCaselleComeScritte() {
    auto f = ApriFinestra();
    // Out of range, out of the lists, a leading zero and an empty minute: all as typed.
    const QStringList scritte{"31", "2", "1999", "07", ""};
    ImpostaData(*f, scritte);
    Clic(*f, "Calcola");
    QCOMPARE(Data(*f), scritte);
    // Computed for 3 March 1999 at 7:00 (31 February): the same as typed in normal form.
    const QStringList mercurio = Pannello(*f, 1);
    ImpostaData(*f, {"3", "3", "1999", "7", "0"});
    Clic(*f, "Calcola");
    QCOMPARE(Pannello(*f, 1), mercurio);
    // An empty Giorno is day 0 for Calcola: no error.
    ImpostaData(*f, {"", "3", "1999", "7", "0"});
    Clic(*f, "Calcola");
    QVERIFY(f->errori.isEmpty());
}

void ProvaForm1::oggiScriveLaDataDelSistema() {
    auto f = ApriFinestra();
    ImpostaData(*f, {"1", "1", "2001", "7", "45"});
    const QDate oggi = QDate::currentDate();
    Clic(*f, "Oggi");
    if (QDate::currentDate() != oggi) {
        QSKIP("la data e' cambiata durante la prova");
    }
    QCOMPARE(Data(*f), QStringList({oggi.toString("dd"), oggi.toString("MM"), oggi.toString("yyyy"),
                                    "7", "45"}));
    const Istantanea dopoOggi = Fotografa(*f);
    Clic(*f, "Calcola");
    QVERIFY(Fotografa(*f) == dopoOggi);
}

void ProvaForm1::passi_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QStringList>("prima");
    QTest::addColumn<QStringList>("dopo");
    auto riga = [](const char* nome, const char* locale, const char* bottone, QStringList prima,
                   QStringList dopo) {
        QTest::newRow(nome) << QString(locale) << QString(bottone) << prima << dopo;
    };
    riga("-1 alle 12:00", "C", "Command3", {"15", "4", "2024", "12", "0"},
         {"15", "4", "2024", "11", "59"});
    riga("-60 alle 0:00", "C", "Command1", {"15", "4", "2024", "0", "0"},
         {"14", "4", "2024", "23", "0"});
    riga("+60 a fine anno", "C", "Command2", {"31", "12", "2024", "23", "30"},
         {"1", "1", "2025", "0", "30"});
    riga("+1 a fine anno", "C", "Command4", {"31", "12", "2024", "23", "59"},
         {"1", "1", "2025", "0", "0"});
    riga("+1g a fine anno", "C", "Command5", {"31", "12", "2024", "12", "0"},
         {"1", "1", "2025", "12", "0"});
    riga("-1g nel bisestile", "C", "Command6", {"1", "3", "2024", "12", "0"},
         {"29", "2", "2024", "12", "0"});
    riga("-1g non bisestile", "C", "Command6", {"1", "3", "2023", "12", "0"},
         {"28", "2", "2023", "12", "0"});
    riga("-1g a inizio anno", "C", "Command6", {"1", "1", "2000", "12", "0"},
         {"31", "12", "1999", "12", "0"});
    riga("+1g il 28 febbraio 1900", "C", "Command5", {"28", "2", "1900", "12", "0"},
         {"1", "3", "1900", "12", "0"});
    riga("+60 con Ore 25", "C", "Command2", {"15", "4", "2024", "25", "0"},
         {"16", "4", "2024", "2", "0"});
    riga("+1 con Ore 12h", "C", "Command4", {"15", "4", "2024", "12h", "30"},
         {"15", "4", "2024", "12", "31"});
    riga("-1 con Ore 12h", "C", "Command3", {"15", "4", "2024", "12h", "30"},
         {"15", "4", "2024", "12", "29"});
    riga("+1g dopo Oggi, zeri iniziali", "C", "Command5", {"09", "04", "2024", "7", "45"},
         {"10", "4", "2024", "7", "45"});
    riga("+60 con Ore 11.5", "C", "Command2", {"15", "4", "2024", "11.5", "0"},
         {"15", "4", "2024", "12", "30"});
    riga("+60 con Ore 11,5 in italiano", "it", "Command2", {"15", "4", "2024", "11,5", "0"},
         {"15", "4", "2024", "12", "30"});
    riga("+1g con Giorno 14,5 in italiano", "it", "Command5", {"14,5", "4", "2024", "0", "0"},
         {"15", "4", "2024", "12", "0"});
}

void ProvaForm1::passi() {
    QFETCH(QString, locale);
    QFETCH(QString, bottone);
    QFETCH(QStringList, prima);
    QFETCH(QStringList, dopo);
    ImpostaLocale(locale);
    auto f = ApriFinestra();
    ImpostaData(*f, prima);
    Clic(*f, bottone);
    QCOMPARE(f->errori, QStringList());
    QCOMPARE(Data(*f), dopo);
    // Both planets were computed for the new moment: Calcola gives the same again.
    const Istantanea passo = Fotografa(*f);
    Clic(*f, "Calcola");
    QVERIFY(Fotografa(*f) == passo);
}

void ProvaForm1::erroriDeiPassi_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QString>("messaggio");
    const QStringList ore12h{"15", "4", "2024", "12h", "0"};
    const QStringList senzaGiorno{"", "4", "2024", "12", "0"};
    const QString su12h = "Il testo di Ore, «12h», non è un numero.";
    const QString vuoto = "Il testo di Giorno è vuoto: serve un numero.";
    QTest::newRow("-60 con Ore 12h") << "C"
                                     << "Command1" << ore12h << su12h;
    QTest::newRow("+60 con Ore 12h") << "C"
                                     << "Command2" << ore12h << su12h;
    for (const char* b : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
        QTest::newRow(qPrintable(QString(b) + " senza Giorno")) << "C" << b << senzaGiorno << vuoto;
    }
    QTest::newRow("+1 con Minuti vuoto") << "C"
                                         << "Command4" << QStringList{"15", "4", "2024", "12", ""}
                                         << "Il testo di Minuti è vuoto: serve un numero.";
    QTest::newRow("+60 con Ore 12.5 in italiano")
        << "it"
        << "Command2" << QStringList{"15", "4", "2024", "12.5", "0"}
        << "Il testo di Ore, «12.5», non è un numero.";
    QTest::newRow("+1 fuori dall'intervallo")
        << "C"
        << "Command4" << QStringList{"15", "4", "1e9", "12", "0"}
        << "Data fuori dall'intervallo di calcolo";
    QTest::newRow("+1g fuori dall'intervallo")
        << "C"
        << "Command5" << QStringList{"15", "4", "300000", "12", "0"}
        << "Data fuori dall'intervallo di calcolo";
}

void ProvaForm1::erroriDeiPassi() {
    QFETCH(QString, locale);
    QFETCH(QString, bottone);
    QFETCH(QStringList, data);
    QFETCH(QString, messaggio);
    ImpostaLocale(locale);
    auto f = ApriFinestra();
    ImpostaData(*f, data);
    const Istantanea prima = Fotografa(*f);
    Clic(*f, bottone);
    QCOMPARE(f->errori, QStringList{messaggio});
    // The command stopped: the window stays, and no box changed, not even the first edit.
    QVERIFY(f->isVisible());
    QVERIFY(Fotografa(*f) == prima);
}

void ProvaForm1::calcolaFuoriIntervallo() {
    auto f = ApriFinestra();
    const Istantanea oggi = Fotografa(*f);
    ImpostaData(*f, {"1", "1", "300000", "12", "0"});
    Clic(*f, "Calcola");
    QCOMPARE(f->errori, QStringList{"Data fuori dall'intervallo di calcolo"});
    const Istantanea dopo = Fotografa(*f);
    QCOMPARE(dopo.mercurio, oggi.mercurio);
    QCOMPARE(dopo.venere, oggi.venere);
    QVERIFY(dopo.figura1 == oggi.figura1 && dopo.figura2 == oggi.figura2);
}

void ProvaForm1::nienteAMeta_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QStringList>("prima"); // the boxes, computed, before the command
    QTest::addColumn<QStringList>("dopo");  // the moment the command computes
    // Near the model's end Venus drops out before Mercury: on this day Mercury computes and
    // Venus is refused, the day before both compute.
    const QStringList giorno = GIORNO_SOLO_MERCURIO;
    QStringList vigilia = giorno;
    vigilia[0] = QString::number(giorno[0].toInt() - 1);
    QTest::newRow("Calcola") << "Calcola" << QStringList() << giorno;
    QTest::newRow("+1g") << "Command5" << vigilia << giorno;
}

void ProvaForm1::nienteAMeta() {
    QFETCH(QString, bottone);
    QFETCH(QStringList, prima);
    QFETCH(QStringList, dopo);
    const astro::DataOra momento{dopo[0].toStdString(), dopo[1].toStdString(),
                                 dopo[2].toStdString(), dopo[3].toStdString(),
                                 dopo[4].toStdString()};
    const double JD = astro::IstanteImmesso(momento);
    QVERIFY_THROWS_EXCEPTION(astro::ErroreCalcolo, astro::OsservaPianeta(astro::VENERE, JD));
    astro::OsservaPianeta(astro::MERCURIO, JD); // computes: an error here fails the test
    auto f = ApriFinestra();
    if (prima.isEmpty()) {
        ImpostaData(*f, dopo); // typed, not computed: the panels show today
    } else {
        ImpostaData(*f, prima);
        Clic(*f, "Calcola");
        QCOMPARE(f->errori, QStringList());
    }
    const Istantanea fermo = Fotografa(*f);
    Clic(*f, bottone);
    QCOMPARE(f->errori, QStringList{"Data fuori dall'intervallo di calcolo"});
    // Mercury computed, Venus refused: nothing was written, not the boxes, not Mercury.
    const Istantanea dopoErrore = Fotografa(*f);
    QCOMPARE(dopoErrore.data, fermo.data);
    QCOMPARE(dopoErrore.mercurio, fermo.mercurio);
    QCOMPARE(dopoErrore.venere, fermo.venere);
    QVERIFY(dopoErrore.figura1 == fermo.figura1);
    QVERIFY(dopoErrore.figura2 == fermo.figura2);
    QCOMPARE(dopoErrore.elongMercurio, fermo.elongMercurio);
    QCOMPARE(dopoErrore.elongVenere, fermo.elongVenere);
}

void ProvaForm1::ogniErroreFinisceNelRiquadro() {
    // Whatever stops a command, the "Errore" box tells it and the window goes on: a fault
    // of the program (an empty optional read, a logic error, something not an exception)
    // as much as the computation's own errors.
    auto f = ApriFinestra();
    const Istantanea prima = Fotografa(*f);
    f->Esegui([] {
        const std::optional<int> vuoto;
        static_cast<void>(vuoto.value());
    });
    f->Esegui([] { throw std::logic_error("errore di logica"); });
    f->Esegui([] { throw 42; });
    const QString imprevisto = "Errore imprevisto: il comando si è interrotto.";
    QCOMPARE(f->errori, QStringList({imprevisto, imprevisto, imprevisto}));
    f->Esegui([] { throw astro::ErroreCalcolo(); });
    QCOMPARE(f->errori.last(), QString("Data fuori dall'intervallo di calcolo"));
    QVERIFY(f->isVisible());
    QVERIFY(Fotografa(*f) == prima);
}

void ProvaForm1::discoColDiametroDiUnDecimoDiGiornoDopo() {
    // Venus on 11 February 2020, gibbous in the evening sky, her diameter growing through
    // 16.5": 16.49" at 11:00 and 16.51" at 13:24, 0.1 day later. The gibbous disc is drawn
    // with N arcs, N the diameter 0.1 day after the moment rounded: 17 at 11:00, as at
    // 13:24, one more than at 8:36. The lit limb, on the right in the evening, lies N
    // pixels right of the centre.
    auto f = ApriFinestra();
    const QColor giallo(255, 255, 0);
    auto limbo = [&](const QString& ore, const QString& minuti) {
        ImpostaData(*f, {"11", "2", "2020", ore, minuti});
        Clic(*f, "Calcola");
        return Estremi(Figura(*f, 2), 100, giallo).second;
    };
    const int alle836 = limbo("8", "36");
    const int alle13 = limbo("13", "24");
    QCOMPARE(Pannello(*f, 2)[0], QString("16.51"));
    const int alle11 = limbo("11", "0");
    QCOMPARE(Pannello(*f, 2)[0], QString("16.49"));
    QCOMPARE(Pannello(*f, 2)[3], QString("Sera"));
    QCOMPARE(alle11, alle13);
    QCOMPARE(alle11, alle836 + 1);
    QVERIFY(f->errori.isEmpty());
}

void ProvaForm1::riquadroErroreInItaliano() {
    // The real window, with its real message box, answered by a click on its button.
    ui::Form1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    ImpostaData(f, {"15", "4", "2024", "12h", "0"});
    QString titolo, testo, bottone;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        titolo = box->windowTitle();
        testo = box->text();
        bottone = box->buttons().value(0)->text();
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    Clic(f, "Command2");
    QCOMPARE(titolo, QString("Errore"));
    QCOMPARE(testo, QString("Il testo di Ore, «12h», non è un numero."));
    QCOMPARE(bottone, QString("OK"));
    QVERIFY(f.isVisible());
    QCOMPARE(Data(f), QStringList({"15", "4", "2024", "12h", "0"}));
}

void ProvaForm1::menuContestualeInItaliano() {
    auto f = ApriFinestra();
    for (QLineEdit* casella :
         {Controllo<QLineEdit>(*f, "Fase1"), Controllo<QComboBox>(*f, "Giorno")->lineEdit()}) {
        std::unique_ptr<QMenu> menu(casella->createStandardContextMenu());
        QStringList voci;
        for (QAction* a : menu->actions()) {
            voci << a->text().remove('&').section('\t', 0, 0);
        }
        QVERIFY2(voci.contains("Copia") && voci.contains("Incolla") && voci.contains("Taglia"),
                 qPrintable(voci.join(", ")));
    }
}

void ProvaForm1::icona() {
    const QIcon icona = ui::IconaProgramma();
    const QList<QSize> lati = icona.availableSizes();
    for (int lato : {16, 32, 48, 256}) {
        QVERIFY(lati.contains(QSize(lato, lato)));
    }
    const QImage img = ui::ImmagineIcona(32).toImage();
    auto luminosa = [](QColor c) { return c.red() > 200 && c.green() > 200; };
    // Transparent corners, a dark middle, a crescent lit on the right, a grey left edge.
    QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
    const QColor centro = img.pixelColor(14, 16);
    QVERIFY(centro.lightness() < 60);
    QVERIFY(luminosa(img.pixelColor(29, 16)));
    QVERIFY(!luminosa(img.pixelColor(3, 16)));
    const QColor bordo = img.pixelColor(1, 16);
    QVERIFY(std::abs(bordo.red() - bordo.blue()) < 30 && bordo.lightness() > 70);
    QVERIFY(luminosa(ui::ImmagineIcona(16).toImage().pixelColor(14, 8)));
}

void ProvaForm1::chiudiChiudeLaFinestra() {
    auto f = ApriFinestra();
    Clic(*f, "Chiudi");
    QVERIFY(!f->isVisible());
}

QTEST_MAIN(ProvaForm1)
#include "test_form1.moc"
