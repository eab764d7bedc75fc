// The apparitions window's shortcuts under a Linux desktop's key bindings (Qt on X11, where
// a line edit takes Ctrl+E for "end of line"): every shortcut of the window's menus
// triggers its action whatever control has the focus.
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/applicazione.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <memory>

class ProvaScorciatoie : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // An empty settings folder: nothing remembered.
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        ui::PreparaApplicazione(*qApp);
    }

    // Each shortcut of the window's actions (the file dialogs they open are closed at once)
    // triggers its action with the focus in every text field and in the table.
    void scorciatoieDaOgniControllo() {
        const auto finestra = std::make_unique<ui::FinestraApparizioni>();
        finestra->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
        QVERIFY(QTest::qWaitFor([&] { return finestra->Dati() != nullptr; }, 20000));
        // Whatever dialog an action opens is closed as soon as it shows.
        QTimer chiudi;
        connect(&chiudi, &QTimer::timeout, [] {
            if (QWidget* dialogo = QApplication::activeModalWidget()) {
                dialogo->close();
            }
        });
        chiudi.start(10);
        QList<QWidget*> controlli;
        for (QLineEdit* campo : finestra->findChildren<QLineEdit*>()) {
            if (campo->isVisible() && campo->isEnabled()) {
                controlli << campo;
            }
        }
        QVERIFY(controlli.size() >= 5); // name, latitude, longitude, zone, date, altitude...
        controlli << finestra->findChild<QTableView*>(QStringLiteral("Tabella"));
        int provate = 0;
        for (QAction* azione : finestra->findChildren<QAction*>()) {
            if (azione->shortcut().isEmpty()) {
                continue;
            }
            ++provate;
            for (QWidget* controllo : controlli) {
                finestra->show();
                finestra->activateWindow();
                controllo->setFocus();
                QTRY_VERIFY(controllo->hasFocus());
                QSignalSpy scattata(azione, &QAction::triggered);
                QTest::keySequence(controllo, azione->shortcut());
                QVERIFY2(scattata.size() == 1,
                         qPrintable(azione->shortcut().toString() + " in " +
                                    controllo->metaObject()->className() + " " +
                                    controllo->objectName() + " / " +
                                    controllo->parentWidget()->objectName()));
            }
        }
        QVERIFY(provate >= 3); // save the charts, export the table, quit
    }

};

QTEST_MAIN(ProvaScorciatoie)
#include "test_scorciatoie.moc"
