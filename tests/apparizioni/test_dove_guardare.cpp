// The horizon picture ("Dove guardare"), offscreen: the projection's mapping of altitude
// and azimuth to the page, the window of azimuths it chooses, the bodies at their pixels,
// the Moon lit on its bright limb's side, the bright limb's angle from the zenith against
// the direction of the Sun on the horizon, the stars at their pixels and their names where
// there is room, the twilight's moment and its absence, the files.
#include "grafici/doveguardare.h"
#include "grafici/stile.h"
#include "posizioni/corpi.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

namespace {

using posizioni::Corpo;

constexpr double GRADO = M_PI / 180;

grafici::AstroVisto Astro(Corpo corpo, double altezza, double azimut, double fase = 1,
                          double lembo = 0) {
    return {corpo, altezza, azimut, 10, fase, lembo, std::nullopt};
}

// A sky made up for the pixel tests: the Sun at -6 degrees in the west-south-west, Venus
// and Mercury above it, the Moon a crescent lit on its right.
grafici::CieloDelCrepuscolo CieloDiProva() {
    grafici::CieloDelCrepuscolo c;
    c.luogo = {QStringLiteral("Prova"), {45, 9, 0}, "Europe/Rome"};
    c.data = QDate(2025, 3, 1);
    c.quale = grafici::Crepuscolo::Sera;
    c.momento = 2460736.2;
    c.astri = {Astro(Corpo::Sole, -6, 258), Astro(Corpo::Luna, 14, 236, 0.3, 270),
               Astro(Corpo::Mercurio, 8, 262), Astro(Corpo::Venere, 20, 250)};
    return c;
}

// The direction of B from A on the horizon's sphere, as an angle from the zenith direction
// at A, degrees, anticlockwise as the observer faces A (towards smaller azimuths): the
// position angle's formula with the zenith for the pole and the azimuth counted the other
// way round from a right ascension.
double DirezioneDa(double altezzaA, double azimutA, double altezzaB, double azimutB) {
    const double da = (azimutA - azimutB) * GRADO;
    const double y = std::cos(altezzaB * GRADO) * std::sin(da);
    const double x = std::sin(altezzaB * GRADO) * std::cos(altezzaA * GRADO) -
                     std::cos(altezzaB * GRADO) * std::sin(altezzaA * GRADO) * std::cos(da);
    return std::atan2(y, x) / GRADO;
}

double DifferenzaAngoli(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

// Stars made up for the pixel tests, at places in CieloDiProva's sky.
constexpr posizioni::Stella SIRIO{2491, "Sirio", 0, 0, 0, 0, 0, 0, -1.46};
constexpr posizioni::Stella DEBOLE{1, "Debole", 0, 0, 0, 0, 0, 0, 2.4};
constexpr posizioni::Stella ACCANTO{2, "Accanto a Venere", 0, 0, 0, 0, 0, 0, 1.0};
constexpr posizioni::Stella SOTTO{3, "Sotto", 0, 0, 0, 0, 0, 0, 0.5};

grafici::CieloDelCrepuscolo CieloConStelle() {
    grafici::CieloDelCrepuscolo c = CieloDiProva();
    c.stelle = {{&SIRIO, 24, 24, 256}, {&DEBOLE, 5, 5, 240}, {&ACCANTO, 20.3, 20.3, 250.6},
                {&SOTTO, -2, -2, 256}};
    return c;
}

QImage Disegno(const grafici::CieloDelCrepuscolo& cielo, double rapporto) {
    QImage immagine(grafici::PAGINA_ORIZZONTE * rapporto, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(rapporto);
    QPainter pittore(&immagine);
    grafici::DisegnaDoveGuardare(pittore, QRectF(QPointF(0, 0), grafici::PAGINA_ORIZZONTE), cielo);
    pittore.end();
    return immagine;
}

QColor Pixel(const QImage& immagine, QPointF logico) {
    const double r = immagine.devicePixelRatio();
    return immagine.pixelColor(int(std::floor(logico.x() * r)), int(std::floor(logico.y() * r)));
}

} // namespace

class ProvaDoveGuardare : public QObject {
    Q_OBJECT

  private slots:
    // The mapping: the centre's azimuth at the middle, the bottom edge's altitude at the
    // bottom, a degree as wide as it is high, azimuths wrapped through north.
    void proiezione_data() {
        QTest::addColumn<double>("centro");
        QTest::addColumn<double>("semiampiezza");
        QTest::addColumn<double>("altezza");
        QTest::addColumn<double>("azimut");
        QTest::addColumn<QPointF>("atteso");
        // Area 800 x 400 at (100, 50): 800 / (2 * 40) = 10 pixels a degree.
        QTest::newRow("centro") << 250.0 << 40.0 << -12.0 << 250.0 << QPointF(500, 450);
        QTest::newRow("orizzonte") << 250.0 << 40.0 << 0.0 << 250.0 << QPointF(500, 330);
        QTest::newRow("a destra e in alto") << 250.0 << 40.0 << 20.0 << 280.0 << QPointF(800, 130);
        QTest::newRow("bordo sinistro") << 250.0 << 40.0 << 5.0 << 210.0 << QPointF(100, 280);
        QTest::newRow("oltre il nord") << 350.0 << 40.0 << 10.0 << 15.0 << QPointF(750, 230);
        QTest::newRow("prima del nord") << 10.0 << 40.0 << 10.0 << 340.0 << QPointF(200, 230);
        // 800 / (2 * 90) pixels a degree.
        QTest::newRow("semiampiezza 90") << 90.0 << 90.0 << 33.0 << 45.0
                                         << QPointF(500 - 45 * 800.0 / 180, 450 - 45 * 800.0 / 180);
    }
    void proiezione() {
        QFETCH(double, centro);
        QFETCH(double, semiampiezza);
        QFETCH(double, altezza);
        QFETCH(double, azimut);
        QFETCH(QPointF, atteso);
        const grafici::Proiezione p(QRectF(100, 50, 800, 400), centro, semiampiezza, -12);
        const QPointF punto = p.Punto(altezza, azimut);
        QVERIFY2(std::abs(punto.x() - atteso.x()) < 1e-9 && std::abs(punto.y() - atteso.y()) < 1e-9,
                 qPrintable(QStringLiteral("(%1, %2)").arg(punto.x()).arg(punto.y())));
        // One scale: a degree up is as long as a degree across.
        const QPointF su = p.Punto(altezza + 1, azimut) - punto;
        const QPointF destra = p.Punto(altezza, azimut + 1) - punto;
        QCOMPARE(-su.y(), destra.x());
        QCOMPARE(p.AltezzaSuperiore(), -12 + 400 / p.Scala());
    }

    // The window of azimuths: centred on the middle of the narrowest arc holding the Sun
    // and both planets (across north too), as narrow as holds the planets inside its sides
    // and below its top.
    void finestraDegliAzimut_data() {
        QTest::addColumn<double>("sole");
        QTest::addColumn<double>("mercurio");
        QTest::addColumn<double>("venere");
        QTest::addColumn<double>("altezzaVenere");
        QTest::addColumn<double>("centro");
        QTest::addColumn<double>("semiampiezza");
        QTest::newRow("sera vicina") << 258.0 << 262.0 << 240.0 << 20.0 << 251.0 << 40.0;
        QTest::newRow("attraverso il nord") << 350.0 << 20.0 << 5.0 << 10.0 << 5.0 << 40.0;
        QTest::newRow("Venere lontana") << 240.0 << 250.0 << 190.0 << 20.0 << 220.0 << 40.0;
        QTest::newRow("Venere a 45 gradi") << 240.0 << 250.0 << 150.0 << 20.0 << 200.0 << 60.0;
        QTest::newRow("Venere alta") << 240.0 << 250.0 << 230.0 << 45.0 << 240.0 << 90.0;
        QTest::newRow("mattina") << 110.0 << 95.0 << 130.0 << 12.0 << 112.5 << 40.0;
    }
    void finestraDegliAzimut() {
        QFETCH(double, sole);
        QFETCH(double, mercurio);
        QFETCH(double, venere);
        QFETCH(double, altezzaVenere);
        QFETCH(double, centro);
        QFETCH(double, semiampiezza);
        const std::array<grafici::AstroVisto, 4> astri = {
            Astro(Corpo::Sole, -6, sole), Astro(Corpo::Luna, -40, 0),
            Astro(Corpo::Mercurio, 5, mercurio), Astro(Corpo::Venere, altezzaVenere, venere)};
        // 1000 x 488: the picture's sky at its page size.
        const grafici::Proiezione p = grafici::ProiezionePer(QRectF(0, 48, 1000, 488), astri);
        QCOMPARE(p.AzimutCentro(), centro);
        QCOMPARE(p.Semiampiezza(), semiampiezza);
        QCOMPARE(p.AltezzaInferiore(), grafici::ALTEZZA_INFERIORE);
    }

    // Each body's colour at the pixel of its altitude and azimuth, at ratio 1 and 2; the
    // Moon lit on the side of its bright limb (here the right) and dark on the other.
    void astriAiLoroPixel_data() {
        QTest::addColumn<double>("rapporto");
        QTest::newRow("rapporto 1") << 1.0;
        QTest::newRow("rapporto 2") << 2.0;
    }
    void astriAiLoroPixel() {
        QFETCH(double, rapporto);
        const grafici::CieloDelCrepuscolo cielo = CieloDiProva();
        const QImage immagine = Disegno(cielo, rapporto);
        const grafici::Proiezione p =
            grafici::ProiezioneDelDisegno(QRectF(QPointF(0, 0), grafici::PAGINA_ORIZZONTE), cielo);
        // Worked by hand: the sky is 1000 x 488 from y = 48; the arc of the Sun and the
        // planets runs from 250 to 262 degrees, so the centre is 256; 40 degrees each side
        // is 12.5 pixels a degree; -12 degrees at y = 536.
        QCOMPARE(p.AzimutCentro(), 256.0);
        QCOMPARE(p.Scala(), 12.5);
        const QPointF venere = p.Punto(20, 250);
        QCOMPARE(venere, QPointF(500 - 6 * 12.5, 536 - 32 * 12.5));
        QCOMPARE(Pixel(immagine, venere), grafici::Colore(cielo::Pianeta::Venere));
        QCOMPARE(Pixel(immagine, p.Punto(8, 262)), grafici::Colore(cielo::Pianeta::Mercurio));
        QCOMPARE(Pixel(immagine, p.Punto(-6, 258)), QColor(255, 150, 40));
        // The Moon, 12 pixels in radius: lit 7 pixels right of its centre, dark 7 left.
        const QPointF luna = p.Punto(14, 236);
        QCOMPARE(Pixel(immagine, luna + QPointF(7, 0)), QColor(245, 240, 210));
        QCOMPARE(Pixel(immagine, luna - QPointF(7, 0)), QColor(64, 68, 82));
    }

    // Each star above the horizon a dot at its pixel, the brightest the widest; one below
    // the horizon not drawn; each named beside its dot, brightest first, its name on no
    // other label (the one beside Venus clear of Venus's label).
    void stelleAiLoroPixel_data() { astriAiLoroPixel_data(); }
    void stelleAiLoroPixel() {
        QFETCH(double, rapporto);
        const grafici::CieloDelCrepuscolo cielo = CieloConStelle();
        const QImage immagine = Disegno(cielo, rapporto);
        const grafici::Proiezione p =
            grafici::ProiezioneDelDisegno(QRectF(QPointF(0, 0), grafici::PAGINA_ORIZZONTE), cielo);
        const QColor stella(235, 240, 255);
        const QPointF sirio = p.Punto(24, 256);
        QCOMPARE(Pixel(immagine, sirio), stella);
        QCOMPARE(Pixel(immagine, sirio + QPointF(3.5, 0)), stella);
        const QPointF debole = p.Punto(5, 240);
        QCOMPARE(Pixel(immagine, debole), stella);
        QVERIFY(Pixel(immagine, debole + QPointF(3.5, 0)) != stella);
        QCOMPARE(Pixel(immagine, p.Punto(-2, 256)), QColor(40, 42, 36));

        const auto etichette =
            grafici::EtichetteDoveGuardare(QRectF(QPointF(0, 0), grafici::PAGINA_ORIZZONTE), cielo);
        QStringList nomi;
        for (const auto& e : etichette) {
            if (e.stella) {
                nomi << e.testo;
                QVERIFY(p.Area().contains(e.riquadro));
                QVERIFY(e.riquadro.bottom() <= p.Punto(0, 256).y());
            }
        }
        QCOMPARE(nomi, QStringList({QStringLiteral("Sirio"), QStringLiteral("Accanto a Venere"),
                                    QStringLiteral("Debole")}));
        for (const auto& a : etichette) {
            for (const auto& b : etichette) {
                QVERIFY(&a == &b || !(a.stella || b.stella) || !a.riquadro.intersects(b.riquadro));
            }
        }
    }

    // In real skies no star's name lies on another label or on a body, and the bodies'
    // labels, placed first, on no star's name.
    void nomiDelleStelleLiberi_data() {
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<double>("longitudine");
        QTest::addColumn<QByteArray>("fuso");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<bool>("sera");
        QTest::newRow("Roma, sera, gennaio 2026")
            << 41.9 << 12.5 << QByteArray("Europe/Rome") << QDate(2026, 1, 20) << true;
        QTest::newRow("Roma, mattina, ottobre 2026")
            << 41.9 << 12.5 << QByteArray("Europe/Rome") << QDate(2026, 10, 20) << false;
        QTest::newRow("Sydney, sera, giugno 2026")
            << -33.87 << 151.21 << QByteArray("Australia/Sydney") << QDate(2026, 6, 10) << true;
        QTest::newRow("Reykjavík, mattina, dicembre 2025")
            << 64.15 << -21.94 << QByteArray("Atlantic/Reykjavik") << QDate(2025, 12, 5) << false;
    }
    void nomiDelleStelleLiberi() {
        QFETCH(double, latitudine);
        QFETCH(double, longitudine);
        QFETCH(QByteArray, fuso);
        QFETCH(QDate, data);
        QFETCH(bool, sera);
        const luogo::LuogoNominato luogo{QStringLiteral("Prova"), {latitudine, longitudine, 0}, fuso};
        const grafici::EsitoCrepuscolo esito = grafici::CieloDelGiorno(
            luogo, data, sera ? grafici::Crepuscolo::Sera : grafici::Crepuscolo::Mattina);
        QVERIFY(esito.cielo);
        const QRectF pagina(QPointF(0, 0), grafici::PAGINA_ORIZZONTE);
        const auto etichette = grafici::EtichetteDoveGuardare(pagina, *esito.cielo);
        const grafici::Proiezione p = grafici::ProiezioneDelDisegno(pagina, *esito.cielo);
        int stelle = 0;
        for (std::size_t i = 0; i < etichette.size(); ++i) {
            if (!etichette[i].stella) {
                continue;
            }
            ++stelle;
            for (std::size_t j = 0; j < etichette.size(); ++j) {
                QVERIFY2(i == j || !etichette[i].riquadro.intersects(etichette[j].riquadro),
                         qPrintable(etichette[i].testo + " / " + etichette[j].testo));
            }
            for (const grafici::AstroVisto& a : esito.cielo->astri) {
                QVERIFY2(!etichette[i].riquadro.contains(p.Punto(a.altezza, a.azimut)),
                         qPrintable(etichette[i].testo));
            }
        }
        QVERIFY(stelle > 0);
    }

    // The bright limb's angle from the zenith (its position angle less the parallactic
    // angle) points at the Sun as the horizon's own coordinates place it: the direction
    // of the Sun from the body on the sphere of altitude and azimuth.
    void lemboVersoIlSole_data() {
        QTest::addColumn<double>("giornoGiuliano");
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<double>("longitudine");
        QTest::newRow("Roma, sera di marzo 2025") << 2460735.2 << 41.9 << 12.5;
        QTest::newRow("Sydney, mattina di ottobre 2026") << 2461338.3 << -33.87 << 151.21;
        QTest::newRow("Tromsø, pomeriggio di gennaio 2024") << 2460330.1 << 69.65 << 18.96;
        QTest::newRow("Quito, sera di giugno 2020") << 2459007.5 << -0.22 << -78.5;
    }
    void lemboVersoIlSole() {
        QFETCH(double, giornoGiuliano);
        QFETCH(double, latitudine);
        QFETCH(double, longitudine);
        const auto astri = grafici::AstriVisti(giornoGiuliano, {latitudine, longitudine, 0});
        const grafici::AstroVisto& sole = grafici::Di(astri, Corpo::Sole);
        for (const Corpo corpo : {Corpo::Luna, Corpo::Mercurio, Corpo::Venere}) {
            const grafici::AstroVisto& a = grafici::Di(astri, corpo);
            const double verso = DirezioneDa(a.altezza, a.azimut, sole.altezza, sole.azimut);
            // The Moon's parallax moves it about a degree against the Sun: the direction
            // from its topocentric place differs from the geocentric limb's by up to a few
            // degrees when the Sun is near it.
            const double tolleranza = corpo == Corpo::Luna ? 3.0 : 0.2;
            QVERIFY2(DifferenzaAngoli(a.lembo, verso) < tolleranza,
                     qPrintable(QStringLiteral("corpo %1: lembo %2, Sole a %3")
                                    .arg(int(corpo))
                                    .arg(a.lembo)
                                    .arg(verso)));
        }
    }

    // The twilight's moment is the sky layer's, with the Sun at -6 degrees there; where
    // the Sun does not reach -6 degrees there is no picture, and the reason says so.
    void momentoDelCrepuscolo() {
        const luogo::LuogoNominato roma{QStringLiteral("Roma"), {41.9, 12.5, 0}, "Europe/Rome"};
        for (const auto quale : {grafici::Crepuscolo::Sera, grafici::Crepuscolo::Mattina}) {
            const grafici::EsitoCrepuscolo esito =
                grafici::CieloDelGiorno(roma, QDate(2025, 3, 1), quale);
            QVERIFY(esito.cielo);
            QVERIFY(std::abs(grafici::Di(esito.cielo->astri, Corpo::Sole).altezza + 6) < 0.05);
            const QTime ora =
                luogo::Momento(esito.cielo->momento).toTimeZone(QTimeZone("Europe/Rome")).time();
            QVERIFY(quale == grafici::Crepuscolo::Sera ? ora.hour() == 18 : ora.hour() == 6);
        }
        const luogo::LuogoNominato tromso{
            QStringLiteral("Tromsø"), {69.65, 18.96, 0}, "Europe/Oslo"};
        const grafici::EsitoCrepuscolo estate =
            grafici::CieloDelGiorno(tromso, QDate(2025, 6, 21), grafici::Crepuscolo::Sera);
        QVERIFY(!estate.cielo);
        QCOMPARE(estate.errore, QStringLiteral("nessuna fine del crepuscolo civile la sera del 21 "
                                               "giugno 2025 a Tromsø: il Sole non passa per 6° "
                                               "sotto l'orizzonte in quelle 24 ore"));
    }

    // The files: a PNG at twice the page, an SVG that parses and draws, any other ending
    // and a missing folder refused with nothing written.
    void file() {
        const grafici::CieloDelCrepuscolo cielo = CieloDiProva();
        QTemporaryDir cartella;
        const QString png = cartella.filePath("orizzonte.png");
        QCOMPARE(grafici::SalvaDoveGuardare(cielo, png), QString());
        QCOMPARE(QImage(png).size(), grafici::PAGINA_ORIZZONTE * 2);
        const QString svg = cartella.filePath("orizzonte.SVG");
        QCOMPARE(grafici::SalvaDoveGuardare(cielo, svg), QString());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
        }
        QVERIFY(!xml.hasError());
        QVERIFY(QSvgRenderer(svg).isValid());
        QVERIFY(!grafici::SalvaDoveGuardare(cielo, cartella.filePath("orizzonte.gif")).isEmpty());
        QVERIFY(!QFile::exists(cartella.filePath("orizzonte.gif")));
        QVERIFY(!grafici::SalvaDoveGuardare(cielo, cartella.filePath("manca/o.png")).isEmpty());
    }
};

QTEST_MAIN(ProvaDoveGuardare)
#include "test_dove_guardare.moc"
