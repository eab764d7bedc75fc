// The window's picture boxes on a screen of the scale QT_SCALE_FACTOR gives (run at 1,
// 1.25, 1.5, 2 and 3): each box shows, pixel for pixel on the screen's pixels, the drawing
// of its planet at the screen's ratio, draws it again when the ratio changes, and tells a
// screen reader what it shows.
#include "astro/pianeta.h"
#include "disegno/disegnopianeta.h"
#include "figure_riferimento.h"
#include "finestra_prova.h"
#include "pixel_prova.h"
#include "ui/riquadroimmagine.h"

#include <QAccessible>
#include <QtTest>

namespace {

const QStringList ESEMPIO{"24", "3", "2020", "12", "0"};

astro::DataOra DataOra(const QStringList& t) {
    return {t[0].toStdString(), t[1].toStdString(), t[2].toStdString(), t[3].toStdString(),
            t[4].toStdString()};
}

// The box's pixels as the screen shows them, at the widget's ratio.
QImage Schermo(ui::RiquadroImmagine& riquadro) {
    return riquadro.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ui::RiquadroImmagine& Riquadro(QWidget& f, int n) {
    return *Controllo<ui::RiquadroImmagine>(f, "Picture" + QString::number(n));
}

QString Descrizione(QWidget& w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
    return i != nullptr ? i->text(QAccessible::Description) : QString();
}

} // namespace

class ProvaFinestraRapporto : public QObject {
    Q_OBJECT
  private slots:
    void riquadriAlRapportoDelloSchermo();
    void nuovoRapportoNuovoDisegno();
    void unSoloDisegnoAlRapportoGiusto();
    void allaScalaUnoIPixelDiPrima();
    void descrizioneSegueIlDisegno_data();
    void descrizioneSegueIlDisegno();
};

void ProvaFinestraRapporto::riquadriAlRapportoDelloSchermo() {
    auto f = ApriFinestra();
    ImpostaData(*f, ESEMPIO);
    Clic(*f, "Calcola");
    const double r = f->devicePixelRatioF();
    const double atteso = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                              : 1.0;
    QCOMPARE(r, atteso);
    const astro::DataOra data = DataOra(ESEMPIO);
    const double t = astro::IstanteImmesso(data);
    const std::pair<disegno::Pianeta, const astro::ElementiPianeta*> pianeti[] = {
        {disegno::Pianeta::Mercurio, &astro::MERCURIO}, {disegno::Pianeta::Venere, &astro::VENERE}};
    for (int n = 1; n <= 2; ++n) {
        ui::RiquadroImmagine& riquadro = Riquadro(*f, n);
        QCOMPARE(riquadro.size(), QSize(200, 200));
        QCOMPARE(riquadro.Superficie().RapportoPixel(), r);
        const auto [pianeta, elementi] = pianeti[n - 1];
        const QImage figura =
            disegno::FiguraOsservazione(pianeta, astro::OsservaPianeta(*elementi, t), data, r);
        QCOMPARE(figura.size(), QSize(200, 200) * r);
        // What the screen shows is the drawing itself, one device pixel for one.
        QCOMPARE(Schermo(riquadro), figura);
    }
}

void ProvaFinestraRapporto::nuovoRapportoNuovoDisegno() {
    // The window moved to a screen of another scale: the box finds its surface at a ratio
    // that is not its own and draws the same observation again at its own.
    auto f = ApriFinestra();
    ImpostaData(*f, ESEMPIO);
    Clic(*f, "Calcola");
    ui::RiquadroImmagine& riquadro = Riquadro(*f, 2);
    const QImage prima = Schermo(riquadro);
    const double altro = riquadro.devicePixelRatioF() == 1 ? 2 : 1;
    riquadro.Superficie().RapportoPixel(altro);
    QCOMPARE(Schermo(riquadro), prima);
    QCOMPARE(riquadro.Superficie().RapportoPixel(), riquadro.devicePixelRatioF());
}

void ProvaFinestraRapporto::unSoloDisegnoAlRapportoGiusto() {
    // A drawing goes straight to the screen's ratio, once: the repaints show it as it is.
    ui::RiquadroImmagine riquadro(disegno::SuperficieFigura(), nullptr);
    riquadro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&riquadro));
    int disegni = 0;
    riquadro.Disegna([&](disegno::SuperficieDisegno& s) {
        ++disegni;
        s.Pulisci();
        s.Cerchio(100, 100, 50, QColor(255, 0, 0));
    });
    QCOMPARE(disegni, 1);
    QCOMPARE(riquadro.Superficie().RapportoPixel(), riquadro.devicePixelRatioF());
    const QImage schermo = Schermo(riquadro);
    riquadro.repaint();
    QCOMPARE(disegni, 1);
    QCOMPARE(schermo, riquadro.Superficie().Immagine().convertToFormat(QImage::Format_RGB32));
}

void ProvaFinestraRapporto::allaScalaUnoIPixelDiPrima() {
    auto f = ApriFinestra();
    if (f->devicePixelRatioF() != 1) {
        QSKIP("solo a un pixel per pixel");
    }
    for (const FiguraRiferimento& rif : FIGURE_RIFERIMENTO_ELENCO) {
        const astro::DataOra& d = rif.data;
        ImpostaData(*f, {QString::fromStdString(d.giorno), QString::fromStdString(d.mese),
                         QString::fromStdString(d.anno), QString::fromStdString(d.ore),
                         QString::fromStdString(d.minuti)});
        Clic(*f, "Calcola");
        const QImage atteso = QImage(FileRiferimento(rif)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(Schermo(Riquadro(*f, 1)) == atteso.copy(0, 0, 200, 200), rif.file);
        QVERIFY2(Schermo(Riquadro(*f, 2)) == atteso.copy(200, 0, 200, 200), rif.file);
    }
}

void ProvaFinestraRapporto::descrizioneSegueIlDisegno_data() {
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QString>("mercurio");
    QTest::addColumn<QString>("venere");
    QTest::newRow("24/3/2020: due gibbose")
        << ESEMPIO << "Mercurio: 53% illuminato, lato illuminato a sinistra; mattina"
        << "Venere: 51% illuminato, lato illuminato a destra; sera";
    QTest::newRow("20/5/2020: Venere falce sottile")
        << QStringList{"20", "5", "2020", "12", "0"}
        << "Mercurio: 73% illuminato, lato illuminato a destra; sera"
        << "Venere: 7% illuminato, lato illuminato a destra; sera";
    QTest::newRow("3/6/2020: Venere nera, il Sole fuori dal riquadro")
        << QStringList{"3", "6", "2020", "12", "0"}
        << "Mercurio: 39% illuminato, lato illuminato a destra; sera"
        << "Venere: disco nero; sera";
    QTest::newRow("6/6/2012: Venere sul Sole")
        << QStringList{"6", "6", "2012", "1", "30"}
        << "Mercurio: 89% illuminato, lato illuminato a destra; sera"
        << "Venere: disco nero sul Sole";
    QTest::newRow("9/5/2016 12:00: Mercurio accanto al bordo del Sole")
        << QStringList{"9", "5", "2016", "12", "0"}
        << "Mercurio: disco nero, bordo del Sole a destra"
        << "Venere: 99% illuminato, lato illuminato a sinistra; mattina";
    QTest::newRow("11/11/2019: Mercurio sul Sole")
        << QStringList{"11", "11", "2019", "15", "20"} << "Mercurio: disco nero sul Sole"
        << "Venere: 92% illuminato, lato illuminato a destra; sera";
}

void ProvaFinestraRapporto::descrizioneSegueIlDisegno() {
    QFETCH(QStringList, data);
    QFETCH(QString, mercurio);
    QFETCH(QString, venere);
    auto f = ApriFinestra();
    ImpostaData(*f, data);
    Clic(*f, "Calcola");
    QCOMPARE(Descrizione(Riquadro(*f, 1)), mercurio);
    QCOMPARE(Descrizione(Riquadro(*f, 2)), venere);
    // What the description says of the Sun, the picture shows.
    for (int n = 1; n <= 2; ++n) {
        const QImage img = Schermo(Riquadro(*f, n));
        const bool sole = ContaTutti(img, QColor(255, 150, 0)) > 0;
        QCOMPARE(sole, Descrizione(Riquadro(*f, n)).contains("Sole"));
        if (Descrizione(Riquadro(*f, n)).contains("disco nero")) {
            QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2), QColor(0, 0, 0));
        }
    }
    // A step redraws the box and its description with it.
    Clic(*f, "Command5");
    QVERIFY(Descrizione(Riquadro(*f, 1)).startsWith("Mercurio: "));
    QCOMPARE(Descrizione(Riquadro(*f, 1)),
             disegno::DescrizioneOsservazione(
                 disegno::Pianeta::Mercurio,
                 astro::OsservaPianeta(astro::MERCURIO, astro::IstanteImmesso(DataOra(Data(*f))))));
}

QTEST_MAIN(ProvaFinestraRapporto)
#include "test_finestra_rapporto.moc"
