// The apparitions window's first start under a system zone that names no city (UTC,
// Etc/GMT+3), offscreen, nothing remembered: no place is made up, nothing is charted and the
// window asks for a place; a town found by name then brings the first figures.
#include "luogo/luogo.h"
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/applicazione.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimeZone>
#include <QtTest>

#include <memory>

class ProvaPrimoAvvio : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        ui::PreparaApplicazione(*qApp);
    }

    void nessunLuogoNessunGrafico() {
        const QByteArray sistema = QTimeZone::systemTimeZoneId();
        QVERIFY2(!luogo::CittaDelFuso(sistema), sistema.constData());
        ui::FinestraApparizioni finestra;
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // Long enough for a computation, had one started.
        QTest::qWait(1500);
        QVERIFY(finestra.Dati() == nullptr);
        auto* nome = finestra.findChild<QLineEdit*>(QStringLiteral("Nome"));
        QVERIFY(nome->text().isEmpty());
        QVERIFY(finestra.findChild<QLineEdit*>(QStringLiteral("Latitudine"))->text().isEmpty());
        const QLabel* nota = finestra.findChild<QLabel*>(QStringLiteral("NotaLuogo"));
        QVERIFY(nota->isVisible());
        QVERIFY2(nota->text().contains(QString::fromLatin1(sistema)) &&
                     nota->text().contains(QStringLiteral("nessun grafico")),
                 qPrintable(nota->text()));
        QVERIFY(finestra.findChild<QLabel*>(QStringLiteral("Stato"))
                    ->text()
                    .startsWith(QStringLiteral("Scegliere un luogo")));
        QVERIFY(!luogo::LuogoRicordato());

        // A town chosen: its figures, and the place remembered.
        nome->setFocus();
        QTest::keyClicks(nome, QStringLiteral("Milano"));
        QAbstractItemView* elenco = nome->completer()->popup();
        QTRY_VERIFY(elenco->isVisible());
        elenco->setCurrentIndex(elenco->model()->index(0, 0));
        QTest::keyClick(elenco, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return finestra.Dati() != nullptr; }, 30000));
        QCOMPARE(finestra.Dati()->richiesta.luogo.nome, QStringLiteral("Milano"));
        QCOMPARE(finestra.Dati()->richiesta.luogo.fuso, QByteArray("Europe/Rome"));
        QVERIFY(luogo::LuogoRicordato());
    }
};

QTEST_MAIN(ProvaPrimoAvvio)
#include "test_primo_avvio.moc"
