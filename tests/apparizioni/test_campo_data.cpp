// The window's date field as it is typed into: a whole date typed over the selected text,
// a day, a month or a year clicked and typed over, each taken whole and only when whole;
// dates that cannot be and texts left incomplete refused with a message, the date before
// kept and the text as typed.
#include "ui/apparizioni/campodata.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QDate PRIMA(2026, 12, 13);

// The point of the field whose click leaves the cursor at a character position.
QPoint PuntoDi(QLineEdit& casella, int posizione) {
    for (int x = 0; x < casella.width(); ++x) {
        const QPoint punto(x, casella.height() / 2);
        if (casella.cursorPositionAt(punto) == posizione) {
            return punto;
        }
    }
    qFatal("posizione %d fuori dalla casella", posizione);
}

} // namespace

class ProvaCampoData : public QObject {
    Q_OBJECT

  private slots:
    // How it is typed (-1: all selected, as Tab or a triple click leave it; else the
    // character clicked), what is typed, and what the field then holds.
    void scritta_data() {
        QTest::addColumn<int>("clic");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QDate>("attesa");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("avviso");
        QTest::newRow("tutta, sopra un'altra") << -1 << "01/11/2023" << QDate(2023, 11, 1)
                                               << "01/11/2023" << false;
        QTest::newRow("tutta, senza le barre") << -1 << "01112023" << QDate(2023, 11, 1)
                                               << "01/11/2023" << false;
        QTest::newRow("29 febbraio bisestile") << -1 << "29/02/2028" << QDate(2028, 2, 29)
                                               << "29/02/2028" << false;
        QTest::newRow("il giorno") << 1 << "05" << QDate(2026, 12, 5) << "05/12/2026" << false;
        QTest::newRow("il mese") << 4 << "02" << QDate(2026, 2, 13) << "13/02/2026" << false;
        QTest::newRow("l'anno") << 8 << "2030" << QDate(2030, 12, 13) << "13/12/2030" << false;
        QTest::newRow("31 febbraio") << -1 << "31/02/2027" << PRIMA << "31/02/2027" << true;
        QTest::newRow("29 febbraio non bisestile") << -1 << "29/02/2027" << PRIMA << "29/02/2027"
                                                   << true;
        QTest::newRow("mese 13") << -1 << "15/13/2027" << PRIMA << "15/13/2027" << true;
        QTest::newRow("giorno 0") << 1 << "00" << PRIMA << "00/12/2026" << true;
        QTest::newRow("anno 0") << 8 << "0000" << PRIMA << "13/12/0000" << true;
    }

    void scritta() {
        QFETCH(int, clic);
        QFETCH(QString, scritto);
        QFETCH(QDate, attesa);
        QFETCH(QString, testo);
        QFETCH(bool, avviso);
        QWidget finestra;
        auto* campo = new ui::CampoData(PRIMA, &finestra);
        campo->resize(200, campo->sizeHint().height());
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QLineEdit& casella = *campo->Casella();
        QSignalSpy prese(campo, &ui::CampoData::dateChanged);
        if (clic < 0) {
            casella.setFocus();
            casella.selectAll();
        } else {
            QTest::mouseClick(&casella, Qt::LeftButton, {}, PuntoDi(casella, clic));
        }
        QTest::keyClicks(&casella, scritto);
        QCOMPARE(casella.text(), testo);
        QCOMPARE(campo->date(), attesa);
        // Taken once, whole: no date of the text half typed on the way.
        QCOMPARE(prese.size(), attesa == PRIMA ? 0 : 1);
        QCOMPARE(campo->Messaggio().isEmpty(), !avviso);
        if (avviso) {
            QVERIFY2(campo->Messaggio().contains(QStringLiteral("non esiste")),
                     qPrintable(campo->Messaggio()));
            QVERIFY(campo->Avviso()->isVisibleTo(&finestra));
        }
    }

    // Left half typed: refused when the field is left, the text kept as typed; a good
    // date typed next clears the message.
    void incompleta() {
        QWidget finestra;
        auto* campo = new ui::CampoData(PRIMA, &finestra);
        auto* altro = new QLineEdit(&finestra);
        altro->move(0, 40);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QLineEdit& casella = *campo->Casella();
        casella.setFocus();
        casella.selectAll();
        QTest::keyClicks(&casella, QStringLiteral("0111"));
        QVERIFY(campo->Messaggio().isEmpty());
        QTest::keyClick(&casella, Qt::Key_Return);
        QCOMPARE(campo->date(), PRIMA);
        QCOMPARE(casella.text(), QStringLiteral("01/11/"));
        QVERIFY2(campo->Messaggio().contains(QStringLiteral("incompleta")),
                 qPrintable(campo->Messaggio()));
        QVERIFY2(campo->Messaggio().contains(QStringLiteral("13/12/2026")),
                 qPrintable(campo->Messaggio()));
        QTest::keyClicks(&casella, QStringLiteral("2023"));
        QCOMPARE(campo->date(), QDate(2023, 11, 1));
        QVERIFY(campo->Messaggio().isEmpty());
    }

    // The message's strip holds its height empty and full: nothing under it moves.
    void avvisoNonSposta() {
        ui::CampoData campo(PRIMA);
        const int vuoto = campo.Avviso()->sizeHint().height();
        campo.Casella()->setText(QStringLiteral("31/02/2027"));
        QTest::keyClick(campo.Casella(), Qt::Key_Return);
        QVERIFY(!campo.Messaggio().isEmpty());
        QVERIFY(campo.Avviso()->minimumHeight() >= campo.Avviso()->sizeHint().height());
        QVERIFY(campo.Avviso()->minimumHeight() >= vuoto);
        delete campo.Avviso();
    }

    // The arrow keys step a day, as in a date field.
    void frecce() {
        ui::CampoData campo(PRIMA);
        QTest::keyClick(campo.Casella(), Qt::Key_Up);
        QCOMPARE(campo.date(), PRIMA.addDays(1));
        QTest::keyClick(campo.Casella(), Qt::Key_Down);
        QTest::keyClick(campo.Casella(), Qt::Key_Down);
        QCOMPARE(campo.date(), PRIMA.addDays(-1));
        QCOMPARE(campo.Casella()->text(), QStringLiteral("12/12/2026"));
        delete campo.Avviso();
    }
};

QTEST_MAIN(ProvaCampoData)
#include "test_campo_data.moc"
