// What the apparitions window remembers, offscreen: the minimum altitude and the range's
// length come back at the next start with the place.
#include "luogo/luogo.h"
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/applicazione.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QtTest>

#include <memory>

class ProvaAbitudini : public QObject {
    Q_OBJECT

    // Waits for the window's first figures.
    static bool Calcolata(const ui::FinestraApparizioni& finestra) {
        return QTest::qWaitFor([&] { return finestra.Dati() != nullptr; }, 20000);
    }

    static std::unique_ptr<ui::FinestraApparizioni> Apri() {
        auto finestra = std::make_unique<ui::FinestraApparizioni>();
        finestra->show();
        if (!QTest::qWaitForWindowExposed(finestra.get()) || !Calcolata(*finestra)) {
            return nullptr;
        }
        return finestra;
    }

  private slots:
    void initTestCase() {
        // An empty settings folder: nothing remembered.
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        ui::PreparaApplicazione(*qApp);
    }

    // A first start takes 5° and a year; the values chosen then are those of the next
    // start, its figures computed with them; a hand-edited file of values out of bounds
    // is ignored.
    void altezzaEDurataRicordate() {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        {
            const auto prima = Apri();
            QVERIFY(prima);
            auto* altezza = prima->findChild<QDoubleSpinBox*>(QStringLiteral("AltezzaMinima"));
            auto* durata = prima->findChild<QComboBox*>(QStringLiteral("Durata"));
            QCOMPARE(altezza->value(), 5.0);
            QCOMPARE(durata->currentIndex(), 1);
            altezza->setValue(12.5);
            durata->setCurrentIndex(2);
        }
        {
            const auto seconda = Apri();
            QVERIFY(seconda);
            QCOMPARE(seconda->findChild<QDoubleSpinBox*>(QStringLiteral("AltezzaMinima"))->value(),
                     12.5);
            QCOMPARE(seconda->findChild<QComboBox*>(QStringLiteral("Durata"))->currentIndex(), 2);
            QCOMPARE(seconda->Dati()->richiesta.altezzaMinima, 12.5);
            QCOMPARE(seconda->Dati()->richiesta.giorni,
                     int(seconda->Dati()->richiesta.primo.daysTo(
                         seconda->Dati()->richiesta.primo.addYears(2))));
        }
        {
            QSettings impostazioni(luogo::ORGANIZZAZIONE, luogo::APPLICAZIONE);
            impostazioni.setValue(luogo::CHIAVE_ALTEZZA_MINIMA, 95);
            impostazioni.setValue(luogo::CHIAVE_DURATA, QStringLiteral("tre"));
        }
        const auto terza = Apri();
        QVERIFY(terza);
        QCOMPARE(terza->findChild<QDoubleSpinBox*>(QStringLiteral("AltezzaMinima"))->value(), 5.0);
        QCOMPARE(terza->findChild<QComboBox*>(QStringLiteral("Durata"))->currentIndex(), 1);
    }
};

QTEST_MAIN(ProvaAbitudini)
#include "test_abitudini.moc"
