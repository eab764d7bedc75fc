// The picture box's drawing surface, pixel by pixel: scale, clear, circles and arcs with
// their angles and aspect, draw width, points, printed text, and the persistent image.
#include "disegno/superficiedisegno.h"
#include "pixel_prova.h"
#include "ui/riquadroimmagine.h"

#include <QtTest>

using disegno::Settore;
using disegno::SuperficieDisegno;

namespace {

const Settore DESTRA{3 * PI / 2, PI / 2};

QColor Pixel(const SuperficieDisegno& s, int x, int y) {
    return s.Immagine().pixelColor(x, y);
}

// Pixels of a row that differ from the background: printed text is smoothed, so its
// edges blend the foreground into the background.
int ContaScritti(const SuperficieDisegno& s, int y) {
    return s.Immagine().width() - ContaRiga(s.Immagine(), y, BLU);
}

} // namespace

class ProvaSuperficie : public QObject {
    Q_OBJECT
  private slots:
    void pulisciDipingeLoSfondoETornaAllOrigine();
    void cerchioInteroRiempitoEContornato();
    void arcoSuUnaMetaNonRiempito_data();
    void arcoSuUnaMetaNonRiempito();
    void arcoConAngoliQualsiasi_data();
    void arcoConAngoliQualsiasi();
    void contornoSenzaBuchi_data();
    void contornoSenzaBuchi();
    void aspettoSceglieIlSemiasse_data();
    void aspettoSceglieIlSemiasse();
    void scalaDellUtente();
    void larghezzaDelTratto();
    void puntoGrandeQuantoIlTratto();
    void stampaAllaPosizioneEVaACapo();
    void riquadroMostraLImmagineAncheDopoEssereNascosto();
};

void ProvaSuperficie::pulisciDipingeLoSfondoETornaAllOrigine() {
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.Cerchio(50, 50, 30, ROSSO);
    QCOMPARE(s.Posizione(), QPointF(50, 50));
    s.Pulisci();
    QCOMPARE(s.Posizione(), QPointF(0, 0));
    QCOMPARE(ContaRiga(s.Immagine(), 50, BLU), 200);
    QCOMPARE(ContaColonna(s.Immagine(), 50, BLU), 200);
}

void ProvaSuperficie::cerchioInteroRiempitoEContornato() {
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.ColoreRiempimento(VERDE);
    s.Cerchio(100, 100, 40, ROSSO);
    QCOMPARE(Pixel(s, 100, 100), VERDE);
    QCOMPARE(Pixel(s, 130, 100), VERDE);
    // The outline lies on the circle, 40 pixels from the centre on every side.
    QCOMPARE(Estremi(s.Immagine(), 100, ROSSO), std::make_pair(60, 140));
    QCOMPARE(Pixel(s, 100, 60), ROSSO);
    QCOMPARE(Pixel(s, 100, 140), ROSSO);
    QCOMPARE(Pixel(s, 55, 100), BLU);
    QCOMPARE(Pixel(s, 130, 130), BLU); // outside the circle, inside its square
}

void ProvaSuperficie::arcoSuUnaMetaNonRiempito_data() {
    QTest::addColumn<bool>("sinistra");
    QTest::newRow("da pi/2 a 3pi/2, per le 9") << true;
    QTest::newRow("da 3pi/2 a pi/2, per le 3") << false;
}

void ProvaSuperficie::arcoSuUnaMetaNonRiempito() {
    QFETCH(bool, sinistra);
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.ColoreRiempimento(VERDE);
    s.Cerchio(100, 100, 40, GIALLO, sinistra ? SINISTRA : DESTRA);
    QCOMPARE(Pixel(s, 60, 100), sinistra ? GIALLO : BLU);
    QCOMPARE(Pixel(s, 140, 100), sinistra ? BLU : GIALLO);
    // Both ends of the half: 12 and 6 o'clock.
    QCOMPARE(Pixel(s, 100, 60), GIALLO);
    QCOMPARE(Pixel(s, 100, 140), GIALLO);
    // An arc is never filled, and the current position moves to the centre.
    QCOMPARE(ContaRiga(s.Immagine(), 100, VERDE), 0);
    QCOMPARE(ContaRiga(s.Immagine(), 100, GIALLO), 1);
    QCOMPARE(s.Posizione(), QPointF(100, 100));
}

void ProvaSuperficie::arcoConAngoliQualsiasi_data() {
    QTest::addColumn<float>("inizio");
    QTest::addColumn<float>("fine");
    QTest::addColumn<QString>("ore"); // which of 3, 12, 9 and 6 o'clock the arc reaches
    QTest::newRow("un quarto, dalle 3 alle 12") << 0.0F << PI / 2 << "3 12";
    QTest::newRow("tre quarti, dalle 3 alle 6") << 0.0F << 3 * PI / 2 << "3 12 9 6";
    QTest::newRow("un quarto, dalle 6 alle 3") << 3 * PI / 2 << 2 * PI << "6 3";
    QTest::newRow("dalle 9 alle 12, attraverso le 3") << PI << PI / 2 << "9 6 3 12";
}

void ProvaSuperficie::arcoConAngoliQualsiasi() {
    QFETCH(float, inizio);
    QFETCH(float, fine);
    QFETCH(QString, ore);
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.Cerchio(100, 100, 40, GIALLO, Settore{inizio, fine});
    const QStringList attese = ore.split(' ');
    QCOMPARE(Pixel(s, 140, 100) == GIALLO, attese.contains("3"));
    QCOMPARE(Pixel(s, 100, 60) == GIALLO, attese.contains("12"));
    QCOMPARE(Pixel(s, 60, 100) == GIALLO, attese.contains("9"));
    QCOMPARE(Pixel(s, 100, 140) == GIALLO, attese.contains("6"));
}

void ProvaSuperficie::contornoSenzaBuchi_data() {
    QTest::addColumn<float>("raggio");
    QTest::addColumn<float>("aspetto");
    QTest::newRow("cerchio piccolo") << 3.0F << 1.0F;
    QTest::newRow("cerchio grande") << 90.0F << 1.0F;
    QTest::newRow("ellisse stretta") << 60.0F << 25.0F;
    QTest::newRow("ellisse schiacciata") << 90.0F << 0.1F;
}

void ProvaSuperficie::contornoSenzaBuchi() {
    QFETCH(float, raggio);
    QFETCH(float, aspetto);
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.Cerchio(100, 100, raggio, GIALLO, DESTRA, aspetto);
    // Every lit pixel touches another one (eight neighbours), and the line runs from 12
    // to 6 o'clock without a row left out.
    int alto = 200;
    int basso = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (Pixel(s, x, y) != GIALLO) {
                continue;
            }
            alto = std::min(alto, y);
            basso = std::max(basso, y);
            int vicini = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int vx = x + dx, vy = y + dy;
                    vicini += (dx || dy) && vx >= 0 && vy >= 0 && vx < 200 && vy < 200 &&
                                      Pixel(s, vx, vy) == GIALLO
                                  ? 1
                                  : 0;
                }
            }
            QVERIFY(vicini >= 1);
        }
    }
    for (int y = alto; y <= basso; ++y) {
        QVERIFY2(ContaRiga(s.Immagine(), y, GIALLO) > 0, qPrintable(QString::number(y)));
    }
}

void ProvaSuperficie::aspettoSceglieIlSemiasse_data() {
    QTest::addColumn<float>("aspetto");
    QTest::addColumn<int>("orizzontale");
    QTest::addColumn<int>("verticale");
    QTest::newRow("aspetto 1: cerchio") << 1.0F << 40 << 40;
    QTest::newRow("aspetto 2: il raggio e' il semiasse verticale") << 2.0F << 20 << 40;
    QTest::newRow("aspetto 8") << 8.0F << 5 << 40;
    QTest::newRow("aspetto 0.5: il raggio e' il semiasse orizzontale") << 0.5F << 40 << 20;
}

void ProvaSuperficie::aspettoSceglieIlSemiasse() {
    QFETCH(float, aspetto);
    QFETCH(int, orizzontale);
    QFETCH(int, verticale);
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.Cerchio(100, 100, 40, GIALLO, DESTRA, aspetto);
    QCOMPARE(Estremi(s.Immagine(), 100, GIALLO).second, 100 + orizzontale);
    const auto [alto, basso] = [&] {
        int a = -1;
        int b = -1;
        for (int y = 0; y < 200; ++y) {
            for (int x = 100; x < 200; ++x) {
                if (Pixel(s, x, y) == GIALLO) {
                    a = a < 0 ? y : a;
                    b = y;
                }
            }
        }
        return std::make_pair(a, b);
    }();
    // The very tip of a narrow ellipse may fall between two pixel rows.
    QVERIFY(std::abs(alto - (100 - verticale)) <= 1);
    QVERIFY(std::abs(basso - (100 + verticale)) <= 1);
}

void ProvaSuperficie::scalaDellUtente() {
    // 100 units over 200 pixels: two pixels a unit, the origin at the top-left corner.
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.Scala(0, 0, 100, 100);
    s.Cerchio(50, 50, 10, ROSSO, DESTRA);
    QCOMPARE(Estremi(s.Immagine(), 100, ROSSO), std::make_pair(120, 120));
    // A shifted origin: (-50, -50) at the top-left puts (0, 0) in the middle.
    s.Pulisci();
    s.Scala(-50, -50, 50, 50);
    s.Punto(0, 0, ROSSO);
    QCOMPARE(Pixel(s, 100, 100), ROSSO);
    QCOMPARE(ContaRiga(s.Immagine(), 100, ROSSO), 1);
}

void ProvaSuperficie::larghezzaDelTratto() {
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.Cerchio(100, 100, 40, GIALLO, SINISTRA);
    const int sottile = ContaRiga(s.Immagine(), 100, GIALLO);
    s.Pulisci();
    s.LarghezzaTratto(2);
    QCOMPARE(s.LarghezzaTratto(), 2);
    s.Cerchio(100, 100, 40, GIALLO, SINISTRA);
    QCOMPARE(sottile, 1);
    QCOMPARE(ContaRiga(s.Immagine(), 100, GIALLO), 2);
}

void ProvaSuperficie::puntoGrandeQuantoIlTratto() {
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.LarghezzaTratto(3);
    s.Punto(10, 20);
    QCOMPARE(s.Posizione(), QPointF(10, 20));
    QCOMPARE(ContaRiga(s.Immagine(), 20, GIALLO), 3);
    QCOMPARE(ContaColonna(s.Immagine(), 10, GIALLO), 3);
    QCOMPARE(Pixel(s, 9, 19), GIALLO);
    QCOMPARE(Pixel(s, 11, 21), GIALLO);
    s.Punto(50, 50, ROSSO);
    QCOMPARE(Pixel(s, 50, 50), ROSSO);
}

void ProvaSuperficie::stampaAllaPosizioneEVaACapo() {
    SuperficieDisegno s({200, 200}, BLU, GIALLO);
    s.LarghezzaTratto(2);
    s.Punto(0, 0);
    s.Stampa({"24/3/2020", "  TU=", "12:0"});
    const QFontMetricsF m{QFont()};
    // The text starts at the top-left corner and stays within one line.
    int scritti = 0;
    int destra = 0;
    for (int y = 1; y < m.height(); ++y) {
        scritti += ContaScritti(s, y);
        for (int x = 0; x < 200; ++x) {
            destra = Pixel(s, x, y) != BLU ? std::max(destra, x) : destra;
        }
    }
    QVERIFY(scritti > 40);
    for (int y = m.height() + 1; y < 200; ++y) {
        QCOMPARE(ContaScritti(s, y), 0);
    }
    // The texts are written back to back: as wide as the joined text.
    QVERIFY(std::abs(destra - m.horizontalAdvance("24/3/2020  TU=12:0")) <= 2);
    QCOMPARE(s.Posizione(), QPointF(0, m.height()));
    // The point at the corner: two pixels wide, a quarter of it on the surface.
    QCOMPARE(Pixel(s, 0, 0), GIALLO);
}

void ProvaSuperficie::riquadroMostraLImmagineAncheDopoEssereNascosto() {
    ui::RiquadroImmagine riquadro({200, 200}, BLU, GIALLO);
    riquadro.Superficie().ColoreRiempimento(ROSSO);
    riquadro.Superficie().Cerchio(100, 100, 60, GIALLO);
    riquadro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&riquadro));
    riquadro.hide();
    riquadro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&riquadro));
    QCOMPARE(riquadro.grab().toImage().convertToFormat(QImage::Format_RGB32),
             riquadro.Superficie().Immagine());
}

QTEST_MAIN(ProvaSuperficie)
#include "test_superficie.moc"
