// The window as a Wayland client (run by con_weston.sh under a headless weston): it opens
// on the wayland platform with both picture boxes drawn at its ratio, Chiudi closes it,
// and the program ends cleanly.
#include "finestra_prova.h"
#include "ui/applicazione.h"
#include "ui/riquadroimmagine.h"

#include <QApplication>
#include <QtTest>

class ProvaWayland : public QObject {
    Q_OBJECT
  private slots:
    void siApreESiChiude();
};

void ProvaWayland::siApreESiChiude() {
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    auto f = ApriFinestra();
    QVERIFY(f->isVisible());
    QVERIFY(f->windowHandle() != nullptr);
    for (const char* nome : {"Picture1", "Picture2"}) {
        auto* riquadro = Controllo<ui::RiquadroImmagine>(*f, nome);
        QCOMPARE(riquadro->Superficie().RapportoPixel(), riquadro->devicePixelRatioF());
        QVERIFY(!riquadro->accessibleDescription().isEmpty());
    }
    QVERIFY(f->errori.isEmpty());
    Clic(*f, "Chiudi");
    QTRY_VERIFY(!f->isVisible());
}

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    ui::PreparaApplicazione(applicazione);
    ProvaWayland prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_wayland.moc"
