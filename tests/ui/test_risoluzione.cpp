// The picture boxes' drawing at device pixel ratios 1, 1.25, 1.5, 2 and 3, checked by
// pixels: the same geometry in logical pixels, r times as many device pixels each way,
// widths and points scaled, fills without gaps, the caption rendered at full resolution
// rather than enlarged; at ratio 1 the very pixels the boxes had before they knew ratios.
#include "astro/pianeta.h"
#include "disegno/disegnopianeta.h"
#include "disegno/superficiedisegno.h"
#include "figure_riferimento.h"
#include "pixel_prova.h"

#include <QtTest>

#include <cmath>

using disegno::DatiDisegno;
using disegno::Pianeta;
using disegno::Settore;
using disegno::SuperficieDisegno;

namespace {

const astro::DataOra DATA{"24", "3", "2020", "12", "0"};

// The device pixel that holds the centre of logical pixel i at ratio r.
int Dispositivo(int i, double r) {
    return static_cast<int>(std::floor(r * (i + 0.5)));
}

// The image at ratio r brought back to logical pixels: each logical pixel takes the
// colour of the device pixel at its centre.
QImage Campiona(const QImage& img, double r, QSize logico) {
    QImage c(logico, QImage::Format_RGB32);
    for (int y = 0; y < logico.height(); ++y) {
        for (int x = 0; x < logico.width(); ++x) {
            c.setPixelColor(x, y, img.pixelColor(Dispositivo(x, r), Dispositivo(y, r)));
        }
    }
    return c;
}

// Pixels that differ between two images of one size, in rows da to a - 1.
int Diversi(const QImage& a, const QImage& b, int da, int fino) {
    int n = 0;
    for (int y = da; y < fino; ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

// The smallest rectangle holding every pixel that is not the background.
QRect Inchiostro(const QImage& img, QColor sfondo) {
    QRect r;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixelColor(x, y) != sfondo) {
                r = r.united(QRect(x, y, 1, 1));
            }
        }
    }
    return r;
}

QImage Disegna(Pianeta pianeta, const DatiDisegno& dati, double r) {
    SuperficieDisegno s = disegno::SuperficieFigura(r);
    disegno::DisegnaPianeta(s, pianeta, dati, ".");
    return s.Immagine();
}

void Rapporti() {
    QTest::addColumn<double>("r");
    for (double r : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::newRow(qPrintable(QString("rapporto %1").arg(r))) << r;
    }
}

// The planet figures of the drawing tests: gibbous and crescent on either side, Mercury's
// half phase drawn as a crescent, and the Sun's limb beside a black disc.
void Figure() {
    QTest::addColumn<double>("r");
    QTest::addColumn<Pianeta>("pianeta");
    QTest::addColumn<QString>("fase");
    QTest::addColumn<QString>("parola");
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("psi");
    const struct {
        const char* nome;
        Pianeta pianeta;
        const char* fase;
        const char* parola;
        double k1;
        double psi;
    } figure[] = {
        {"gibbosa, Sera", Pianeta::Venere, "0.75", "Sera", 0.75, 20},
        {"gibbosa, Mattina", Pianeta::Venere, "0.75", "Mattina", 0.75, 20},
        {"falce, Sera", Pianeta::Mercurio, "0.25", "Sera", 0.25, 20},
        {"Mercurio 0.5", Pianeta::Mercurio, "0.5", "Sera", 0.5, 20},
        {"bordo del Sole", Pianeta::Venere, "0.005", "Mattina", 0.005, 0.27},
    };
    for (double r : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const auto& f : figure) {
            QTest::newRow(qPrintable(QString("%1, rapporto %2").arg(f.nome).arg(r)))
                << r << f.pianeta << f.fase << f.parola << f.k1 << f.psi;
        }
    }
}

} // namespace

class ProvaRisoluzione : public QObject {
    Q_OBJECT
  private slots:
    void allaScalaUnoIPixelDiPrima();
    void immagineDiRPerRPixel_data() { Rapporti(); }
    void immagineDiRPerRPixel();
    void cerchioAlleStesseMisureLogiche_data() { Rapporti(); }
    void cerchioAlleStesseMisureLogiche();
    void trattoEPuntoScalati_data() { Rapporti(); }
    void trattoEPuntoScalati();
    void cambioDiRapportoRipulisceETieneLaScala();
    void figuraComeAllaScalaUno_data() { Figure(); }
    void figuraComeAllaScalaUno();
    void fasciaIlluminataSenzaBuchi_data() { Rapporti(); }
    void fasciaIlluminataSenzaBuchi();
    void didascaliaAPienaRisoluzione_data() { Rapporti(); }
    void didascaliaAPienaRisoluzione();
    void descrizioneComeIlDisegno_data();
    void descrizioneComeIlDisegno();
};

void ProvaRisoluzione::allaScalaUnoIPixelDiPrima() {
    for (const FiguraRiferimento& f : FIGURE_RIFERIMENTO_ELENCO) {
        const QImage atteso = QImage(FileRiferimento(f)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!atteso.isNull(), f.file);
        const double t = astro::IstanteImmesso(f.data);
        const QImage mercurio = disegno::FiguraOsservazione(
            Pianeta::Mercurio, astro::OsservaPianeta(astro::MERCURIO, t), f.data, 1);
        const QImage venere = disegno::FiguraOsservazione(
            Pianeta::Venere, astro::OsservaPianeta(astro::VENERE, t), f.data, 1);
        QCOMPARE(mercurio.devicePixelRatio(), 1.0);
        QVERIFY2(mercurio == atteso.copy(0, 0, 200, 200), f.file);
        QVERIFY2(venere == atteso.copy(200, 0, 200, 200), f.file);
    }
}

void ProvaRisoluzione::immagineDiRPerRPixel() {
    QFETCH(double, r);
    SuperficieDisegno s({200, 120}, BLU, GIALLO, r);
    QCOMPARE(s.Immagine().size(), QSize(qRound(200 * r), qRound(120 * r)));
    QCOMPARE(s.Immagine().devicePixelRatio(), r);
    QCOMPARE(s.RapportoPixel(), r);
    QCOMPARE(ContaTutti(s.Immagine(), BLU), s.Immagine().width() * s.Immagine().height());
}

void ProvaRisoluzione::cerchioAlleStesseMisureLogiche() {
    QFETCH(double, r);
    SuperficieDisegno s({200, 200}, BLU, GIALLO, r);
    s.ColoreRiempimento(VERDE);
    s.Cerchio(100, 100, 40, ROSSO);
    // The centre of logical pixel 100 lies at r (100 + 1/2) device pixels from the edge: the
    // outline 40 r device pixels on either side of it, within its width (r, rounded).
    const double centro = r * 100.5;
    const int riga = Dispositivo(100, r);
    const auto [sinistra, destra] = Estremi(s.Immagine(), riga, ROSSO);
    QVERIFY2(std::abs(sinistra + 0.5 - (centro - 40 * r)) <= r,
             qPrintable(QString::number(sinistra)));
    QVERIFY2(std::abs(destra + 0.5 - (centro + 40 * r)) <= r, qPrintable(QString::number(destra)));
    QCOMPARE(s.Immagine().pixelColor(riga, riga), VERDE);
    // Sampled back at logical pixels, the same circle as at ratio 1 but for its rim.
    SuperficieDisegno uno({200, 200}, BLU, GIALLO);
    uno.ColoreRiempimento(VERDE);
    uno.Cerchio(100, 100, 40, ROSSO);
    QVERIFY(Diversi(Campiona(s.Immagine(), r, {200, 200}), uno.Immagine(), 0, 200) <= 2 * 251);
    const double dentro = ContaTutti(Campiona(s.Immagine(), r, {200, 200}), VERDE);
    QVERIFY2(std::abs(dentro / ContaTutti(uno.Immagine(), VERDE) - 1) < 0.02,
             qPrintable(QString::number(dentro)));
}

void ProvaRisoluzione::trattoEPuntoScalati() {
    QFETCH(double, r);
    const int sottile = std::max(1, static_cast<int>(std::lround(r)));
    const int doppio = static_cast<int>(std::lround(2 * r));
    for (auto [larghezza, atteso] : {std::pair{1, sottile}, std::pair{2, doppio}}) {
        SuperficieDisegno s({200, 200}, BLU, GIALLO, r);
        s.LarghezzaTratto(larghezza);
        s.Cerchio(100, 100, 40, GIALLO, SINISTRA);
        QCOMPARE(ContaRiga(s.Immagine(), Dispositivo(100, r), GIALLO), atteso);
    }
    // A point three logical pixels wide: a square of 3 r device pixels, rounded, around
    // the centre of its logical pixel.
    SuperficieDisegno s({200, 200}, BLU, GIALLO, r);
    s.LarghezzaTratto(3);
    s.Punto(50, 50, ROSSO);
    const int lato = static_cast<int>(std::lround(3 * r));
    QCOMPARE(ContaTutti(s.Immagine(), ROSSO), lato * lato);
    QCOMPARE(s.Immagine().pixelColor(Dispositivo(50, r), Dispositivo(50, r)), ROSSO);
    const QRect quadrato = Inchiostro(s.Immagine(), BLU);
    QVERIFY(std::abs(quadrato.center().x() + 0.5 - r * 50.5) <= 1);
}

void ProvaRisoluzione::cambioDiRapportoRipulisceETieneLaScala() {
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.Scala(0, 0, 100, 100);
    s.LarghezzaTratto(2);
    s.Cerchio(50, 50, 10, ROSSO, SINISTRA);
    s.RapportoPixel(2);
    QCOMPARE(s.Immagine().size(), QSize(400, 400));
    QCOMPARE(ContaTutti(s.Immagine(), ROSSO), 0);
    QCOMPARE(s.Posizione(), QPointF(0, 0));
    QCOMPARE(s.LarghezzaTratto(), 2);
    // Still two logical pixels a unit: (50, 50) is logical pixel 100, device 201.
    s.Punto(50, 50, ROSSO);
    QCOMPARE(s.Immagine().pixelColor(201, 201), ROSSO);
    QCOMPARE(ContaTutti(s.Immagine(), ROSSO), 16);
}

void ProvaRisoluzione::figuraComeAllaScalaUno() {
    QFETCH(double, r);
    QFETCH(Pianeta, pianeta);
    QFETCH(QString, fase);
    QFETCH(QString, parola);
    QFETCH(double, k1);
    QFETCH(double, psi);
    const DatiDisegno dati{fase.toStdString(), parola.toStdString(), 30.2, k1, psi, DATA};
    const QImage alta = Disegna(pianeta, dati, r);
    QCOMPARE(alta.size(), QSize(200, 200) * r);
    const QImage uno = Disegna(pianeta, dati, 1);
    // Below the caption, the figure sampled back at logical pixels is the figure at ratio
    // 1 but for pixels along its edges, where the finer pixels settle the other way; each
    // colour covers as much, within the thin arcs' width rounded to whole device pixels.
    const QImage campione = Campiona(alta, r, {200, 200});
    const int diversi = Diversi(campione, uno, 20, 200);
    QVERIFY2(diversi <= 300, qPrintable(QString::number(diversi)));
    for (const QColor& c : {GIALLO, SOLE, QColor(0, 0, 0)}) {
        const double a = ContaTutti(campione.copy(0, 20, 200, 180), c);
        const double b = ContaTutti(uno.copy(0, 20, 200, 180), c);
        QVERIFY2(std::abs(a - b) <= 0.15 * b + 20, qPrintable(QString("%1 %2").arg(a).arg(b)));
    }
}

void ProvaRisoluzione::fasciaIlluminataSenzaBuchi() {
    QFETCH(double, r);
    // The gibbous figure of the drawing tests, lit from 85 to 130 on the middle row:
    // r times as many device pixels, every one lit.
    for (const char* parola : {"Sera", "Mattina"}) {
        const QImage img = Disegna(Pianeta::Venere, {"0.75", parola, 30.2, 0.75, 20, DATA}, r);
        const int riga = Dispositivo(100, r);
        const auto [da, a] = Estremi(img, riga, GIALLO);
        const bool sera = parola == std::string("Sera");
        const double primo = sera ? 85 : 70;
        const double ultimo = sera ? 130 : 115;
        QVERIFY2(std::abs(da - r * primo) <= r + 1, qPrintable(QString::number(da)));
        QVERIFY2(std::abs(a + 1 - r * (ultimo + 1)) <= r + 1, qPrintable(QString::number(a)));
        QCOMPARE(ContaRiga(img, riga, GIALLO), a - da + 1);
    }
    // The crescent, from the limb to the terminator, also without a gap.
    const QImage falce = Disegna(Pianeta::Mercurio, {"0.25", "Sera", 30.2, 0.25, 20, DATA}, r);
    const auto [da, a] = Estremi(falce, Dispositivo(100, r), GIALLO);
    QCOMPARE(ContaRiga(falce, Dispositivo(100, r), GIALLO), a - da + 1);
    QVERIFY(std::abs((a - da + 1) - 16 * r) <= r + 1);
}

void ProvaRisoluzione::didascaliaAPienaRisoluzione() {
    QFETCH(double, r);
    // The caption alone: a Sun's disc far off the box leaves the black planet only.
    const DatiDisegno dati{"0.005", "Sera", 10, 0.005, 5, DATA};
    const QImage alta =
        Disegna(Pianeta::Venere, dati, r).copy(0, 0, qRound(200 * r), qRound(18 * r));
    const QImage uno = Disegna(Pianeta::Venere, dati, 1).copy(0, 0, 200, 18);
    const QRect inchiostroAlta = Inchiostro(alta, BLU);
    const QRect inchiostroUno = Inchiostro(uno, BLU);
    // The same text as large in logical pixels: r times as large in device pixels.
    QVERIFY2(std::abs(inchiostroAlta.width() - r * inchiostroUno.width()) <= 2 * r + 2,
             qPrintable(QString("%1 %2").arg(inchiostroAlta.width()).arg(inchiostroUno.width())));
    QVERIFY2(std::abs(inchiostroAlta.height() - r * inchiostroUno.height()) <= 2 * r + 1,
             qPrintable(QString("%1 %2").arg(inchiostroAlta.height()).arg(inchiostroUno.height())));
    if (r == 1) {
        return;
    }
    // Rendered at the device's resolution, not the ratio-1 text enlarged: the enlarged
    // caption differs from it in many pixels.
    const QImage ingrandita =
        uno.scaled(alta.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int diversi = Diversi(alta, ingrandita, 0, alta.height());
    QVERIFY2(diversi > inchiostroUno.width() * inchiostroUno.height() / 2,
             qPrintable(QString::number(diversi)));
}

void ProvaRisoluzione::descrizioneComeIlDisegno_data() {
    QTest::addColumn<Pianeta>("pianeta");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("psi");
    QTest::addColumn<bool>("sera");
    QTest::addColumn<QString>("descrizione");
    // The Sun's centre 7200 units a degree from the planet's, its radius 1872 units: it
    // holds the planet's centre up to 0.26 degrees, its limb is in the box (100 units
    // from the planet's centre) up to 0.27389 degrees.
    QTest::newRow("gibbosa, mattina")
        << Pianeta::Mercurio << 0.75 << 20.0 << false
        << "Mercurio: 75% illuminato, lato illuminato a sinistra; mattina";
    QTest::newRow("fase 0.01: ancora la falce")
        << Pianeta::Venere << 0.01 << 0.2 << true
        << "Venere: 1% illuminato, lato illuminato a destra; sera";
    QTest::newRow("0.2 gradi: sul Sole")
        << Pianeta::Venere << 0.005 << 0.2 << true << "Venere: disco nero sul Sole";
    QTest::newRow("0.259 gradi: sul Sole")
        << Pianeta::Mercurio << 0.005 << 0.259 << false << "Mercurio: disco nero sul Sole";
    QTest::newRow("0.265 gradi, mattina: il bordo a sinistra")
        << Pianeta::Venere << 0.005 << 0.265 << false
        << "Venere: disco nero, bordo del Sole a sinistra";
    QTest::newRow("0.2735 gradi, sera: il bordo all'orlo destro")
        << Pianeta::Venere << 0.005 << 0.2735 << true
        << "Venere: disco nero, bordo del Sole a destra";
    QTest::newRow("0.28 gradi: il Sole fuori dal riquadro")
        << Pianeta::Venere << 0.005 << 0.28 << true << "Venere: disco nero; sera";
    QTest::newRow("0.28 gradi, mattina")
        << Pianeta::Mercurio << 0.002 << 0.28 << false << "Mercurio: disco nero; mattina";
}

void ProvaRisoluzione::descrizioneComeIlDisegno() {
    QFETCH(Pianeta, pianeta);
    QFETCH(double, k);
    QFETCH(double, psi);
    QFETCH(bool, sera);
    QFETCH(QString, descrizione);
    astro::OsservazionePianeta o{};
    o.primo.k = k;
    o.primo.psi = psi;
    o.k2 = sera ? k / 2 : k * 2;
    o.d2 = 20;
    o.sera = sera;
    QCOMPARE(disegno::DescrizioneOsservazione(pianeta, o), descrizione);
    // What it says of the Sun and of the lit side, the picture shows.
    const QImage img = disegno::FiguraOsservazione(pianeta, o, DATA, 1).copy(0, 20, 200, 180);
    const QColor contorno = pianeta == Pianeta::Mercurio ? QColor(255, 100, 0) : SOLE;
    const int sinistra = ContaTutti(img.copy(0, 0, 100, 180), contorno) +
                         ContaTutti(img.copy(0, 0, 100, 180), GIALLO);
    const int destra = ContaTutti(img.copy(100, 0, 100, 180), contorno) +
                       ContaTutti(img.copy(100, 0, 100, 180), GIALLO);
    QCOMPARE(sinistra + destra > 0, !descrizione.contains("disco nero;"));
    if (descrizione.contains("destra")) {
        QVERIFY(destra > sinistra);
    }
    if (descrizione.contains("sinistra")) {
        QVERIFY(sinistra > destra);
    }
    if (descrizione.contains("disco nero")) {
        QCOMPARE(img.pixelColor(100, 80), QColor(0, 0, 0));
    }
}

QTEST_MAIN(ProvaRisoluzione)
#include "test_risoluzione.moc"
