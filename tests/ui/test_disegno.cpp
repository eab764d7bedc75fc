// The planet disc drawn from a panel's values, checked by pixels: the gibbous and the
// crescent figure on the side of the word, the snapping near half phase, the Sun and the
// black planet near inferior conjunction, the caption.
#include "disegno/disegnopianeta.h"
#include "disegno/superficiedisegno.h"
#include "pixel_prova.h"

#include <QtTest>

using disegno::DatiDisegno;
using disegno::Pianeta;
using disegno::SuperficieDisegno;

namespace {

const QColor CONTORNO_SOLE_MERCURIO(255, 100, 0);
const QColor NERO(0, 0, 0);

const astro::DataOra DATA{"24", "3", "2020", "12", "0"};

QImage Disegna(Pianeta pianeta, const DatiDisegno& dati, std::string_view separatore = ".") {
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    disegno::DisegnaPianeta(s, pianeta, dati, separatore);
    return s.Immagine();
}

// The yellow run through the middle row: the lit part on the planet's equator.
std::pair<int, int> Illuminato(const QImage& img) {
    return Estremi(img, 100, GIALLO);
}

} // namespace

class ProvaDisegno : public QObject {
    Q_OBJECT
  private slots:
    void faseDisegnata_data();
    void faseDisegnata();
    void figuraSulLatoDellaParola_data();
    void figuraSulLatoDellaParola();
    void faseUnoDiscoPieno();
    void faseDiLetturaRegionale();
    void soleVicinoAllaCongiunzione_data();
    void soleVicinoAllaCongiunzione();
    void contornoDelSoleDiOgniPianeta();
    void didascaliaSopraTutto();
};

void ProvaDisegno::faseDisegnata_data() {
    QTest::addColumn<Pianeta>("pianeta");
    QTest::addColumn<double>("fase");
    QTest::addColumn<double>("disegnata");
    QTest::newRow("Mercurio 0.5") << Pianeta::Mercurio << 0.5 << 0.48;
    QTest::newRow("Mercurio 0.49") << Pianeta::Mercurio << 0.49 << 0.48;
    QTest::newRow("Mercurio 0.48 resta") << Pianeta::Mercurio << 0.48 << 0.48;
    QTest::newRow("Mercurio 0.501 resta") << Pianeta::Mercurio << 0.501 << 0.501;
    QTest::newRow("Mercurio 0.46 resta") << Pianeta::Mercurio << 0.46 << 0.46;
    QTest::newRow("Venere 0.5") << Pianeta::Venere << 0.5 << 0.51;
    QTest::newRow("Venere 0.46") << Pianeta::Venere << 0.46 << 0.51;
    QTest::newRow("Venere 0.459") << Pianeta::Venere << 0.459 << 0.42;
    QTest::newRow("Venere 0.43") << Pianeta::Venere << 0.43 << 0.42;
    QTest::newRow("Venere 0.42 resta") << Pianeta::Venere << 0.42 << 0.42;
    QTest::newRow("Venere 0.501 resta") << Pianeta::Venere << 0.501 << 0.501;
}

void ProvaDisegno::faseDisegnata() {
    QFETCH(Pianeta, pianeta);
    QFETCH(double, fase);
    QFETCH(double, disegnata);
    QCOMPARE(disegno::FaseDisegnata(pianeta, fase), disegnata);
}

void ProvaDisegno::figuraSulLatoDellaParola_data() {
    QTest::addColumn<Pianeta>("pianeta");
    QTest::addColumn<QString>("fase");
    QTest::addColumn<QString>("parola");
    QTest::addColumn<int>("primo"); // first lit pixel on the middle row
    QTest::addColumn<int>("ultimo");
    QTest::addColumn<bool>("pieno"); // the arcs lie close enough to leave no gap
    // Gibbous 0.75, d2 30: N = 30; the lit half circle reaches the limb, the half-ellipse
    // beyond the centre line 0.5 N = 15 units.
    QTest::newRow("gibbosa, Sera") << Pianeta::Venere << "0.75"
                                   << "Sera" << 85 << 130 << true;
    QTest::newRow("gibbosa, Mattina") << Pianeta::Venere << "0.75"
                                      << "Mattina" << 70 << 115 << true;
    // Crescent 0.25, d2 30: from the limb to the terminator at (1 - 2f) d2 = 15 units.
    QTest::newRow("falce, Sera") << Pianeta::Mercurio << "0.25"
                                 << "Sera" << 115 << 130 << true;
    QTest::newRow("falce, Mattina") << Pianeta::Mercurio << "0.25"
                                    << "Mattina" << 70 << 85 << true;
    // Mercury's 0.5 is drawn as 0.48: a crescent whose terminator lies 30 / 25 units past
    // the centre line, not a half disc. Its arcs are spaced evenly in aspect, from 1 to 25,
    // so towards the limb they stand apart.
    QTest::newRow("Mercurio 0.5, falce") << Pianeta::Mercurio << "0.5"
                                         << "Sera" << 101 << 130 << false;
}

void ProvaDisegno::figuraSulLatoDellaParola() {
    QFETCH(Pianeta, pianeta);
    QFETCH(QString, fase);
    QFETCH(QString, parola);
    QFETCH(int, primo);
    QFETCH(int, ultimo);
    QFETCH(bool, pieno);
    const QImage img =
        Disegna(pianeta, {fase.toStdString(), parola.toStdString(), 30.2, 0.5, 20, DATA});
    const auto [da, a] = Illuminato(img);
    QVERIFY2(std::abs(da - primo) <= 1, qPrintable(QString("primo %1").arg(da)));
    QVERIFY2(std::abs(a - ultimo) <= 1, qPrintable(QString("ultimo %1").arg(a)));
    if (pieno) {
        // The band between is lit without a gap.
        QCOMPARE(ContaRiga(img, 100, GIALLO), a - da + 1);
    }
    // No Sun and no black disc above phase 0.01.
    QCOMPARE(ContaTutti(img, SOLE), 0);
    QCOMPARE(ContaTutti(img, NERO), 0);
}

void ProvaDisegno::faseUnoDiscoPieno() {
    // u = 1: every radius gives two half circles, a full disc of radius N.
    const QImage img = Disegna(Pianeta::Mercurio, {"1", "Sera", 10.4, 1, 40, DATA});
    const auto [da, a] = Illuminato(img);
    QVERIFY(std::abs(da - 90) <= 1 && std::abs(a - 110) <= 1);
    QCOMPARE(ContaRiga(img, 100, GIALLO), a - da + 1);
    for (int y = 92; y <= 108; ++y) {
        QCOMPARE(img.pixelColor(100, y), GIALLO);
    }
}

void ProvaDisegno::faseDiLetturaRegionale() {
    // The phase text is read in the separator it was written in.
    const QImage virgola = Disegna(Pianeta::Venere, {"0,25", "Sera", 30, 0.25, 40, DATA}, ",");
    const QImage punto = Disegna(Pianeta::Venere, {"0.25", "Sera", 30, 0.25, 40, DATA}, ".");
    QCOMPARE(virgola, punto);
}

void ProvaDisegno::soleVicinoAllaCongiunzione_data() {
    QTest::addColumn<QString>("parola");
    QTest::addColumn<double>("psi");
    QTest::addColumn<int>("fascia"); // orange pixels on the middle row, on the lit side
    QTest::addColumn<bool>("sera");
    // 0.27 degrees: the Sun's edge crosses the middle row at 172, a band 28 wide.
    QTest::newRow("0.27, Sera: fascia a destra") << "Sera" << 0.27 << 28 << true;
    QTest::newRow("0.27, Mattina: fascia a sinistra") << "Mattina" << 0.27 << 28 << false;
    // 0.3 degrees: the Sun's nearest edge 288 units away, off the surface.
    QTest::newRow("0.3: solo il disco nero") << "Sera" << 0.3 << 0 << true;
}

void ProvaDisegno::soleVicinoAllaCongiunzione() {
    QFETCH(QString, parola);
    QFETCH(double, psi);
    QFETCH(int, fascia);
    QFETCH(bool, sera);
    const QImage img =
        Disegna(Pianeta::Venere, {"0.005", parola.toStdString(), 60, 0.005, psi, DATA});
    // The planet: a black disc of radius d2 over the phase figure.
    QCOMPARE(img.pixelColor(100, 100), NERO);
    QCOMPARE(img.pixelColor(45, 100), NERO);
    QCOMPARE(img.pixelColor(155, 100), NERO);
    QCOMPARE(ContaRiga(img, 100, GIALLO), 0);
    int arancio = 0;
    for (int x = 0; x < 200; ++x) {
        const QColor c = img.pixelColor(x, 100);
        if (c == SOLE) {
            ++arancio;
            QVERIFY(sera ? x > 165 : x < 35);
        }
    }
    QVERIFY2(std::abs(arancio - fascia) <= 1, qPrintable(QString::number(arancio)));
    QCOMPARE(img.pixelColor(sera ? 185 : 14, 100), fascia > 0 ? SOLE : BLU);
}

void ProvaDisegno::contornoDelSoleDiOgniPianeta() {
    // 0.2 degrees: the Sun's centre 1440 units away, the whole surface inside its disc.
    for (Pianeta p : {Pianeta::Mercurio, Pianeta::Venere}) {
        const QImage img = Disegna(p, {"0.005", "Sera", 20, 0.005, 0.2, DATA});
        QCOMPARE(img.pixelColor(5, 100), SOLE);
        QCOMPARE(img.pixelColor(195, 195), SOLE);
        QCOMPARE(img.pixelColor(100, 100), NERO);
        QCOMPARE(ContaTutti(img, BLU), 0);
    }
    // The Sun's limb inside the surface, traced in each planet's colour.
    const QImage mercurio = Disegna(Pianeta::Mercurio, {"0.005", "Sera", 20, 0.005, 0.27, DATA});
    const QImage venere = Disegna(Pianeta::Venere, {"0.005", "Sera", 20, 0.005, 0.27, DATA});
    QVERIFY(ContaRiga(mercurio, 100, CONTORNO_SOLE_MERCURIO) > 0);
    QCOMPARE(ContaRiga(venere, 100, CONTORNO_SOLE_MERCURIO), 0);
}

void ProvaDisegno::didascaliaSopraTutto() {
    // Printed last, in yellow at the top-left corner, over the Sun too.
    auto didascalia = [](const QImage& img) { return img.copy(0, 0, 150, 16); };
    const QImage a = Disegna(Pianeta::Venere, {"0.005", "Sera", 20, 0.005, 0.2, DATA});
    const QImage b =
        Disegna(Pianeta::Venere, {"0.005", "Sera", 20, 0.005, 0.2, {"25", "3", "2020", "12", "0"}});
    QVERIFY(ContaTutti(didascalia(a), GIALLO) > 10);
    QVERIFY(didascalia(a) != didascalia(b));
    QCOMPARE(a.copy(0, 20, 200, 180), b.copy(0, 20, 200, 180));
    // Below the caption's line nothing yellow: the black disc covers the phase figure.
    QCOMPARE(ContaTutti(a.copy(0, 20, 200, 180), GIALLO), 0);
}

QTEST_MAIN(ProvaDisegno)
#include "test_disegno.moc"
