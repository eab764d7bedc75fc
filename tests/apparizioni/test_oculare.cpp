// The eyepiece's views, offscreen: the telescope's view is the upright one turned half
// round and the diagonal's is its mirror image, pixel for pixel; the upright disc has the
// diameter, the lit fraction and the bright limb's direction it is given; the captions
// name the lit side as each view shows it; the day panel shows both planets.
#include "grafici/dati.h"
#include "grafici/oculare.h"
#include "ui/apparizioni/pannellogiorno.h"
#include "ui/apparizioni/vistaoculare.h"

#include <QComboBox>
#include <QtTest>

#include <cmath>

namespace {

constexpr int LATO = 180; // the field's side, logical pixels

QImage Campo(const grafici::AstroVisto& pianeta, grafici::Visione visione, double rapporto) {
    QImage immagine(QSize(LATO, LATO) * rapporto, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(rapporto);
    immagine.fill(Qt::black);
    QPainter pittore(&immagine);
    grafici::DisegnaCampoOculare(pittore, QRectF(0, 0, LATO, LATO), pianeta, visione);
    pittore.end();
    return immagine;
}

// The largest difference of a colour channel between two images of one size.
int Differenza(const QImage& a, const QImage& b) {
    int massima = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            massima = std::max({massima, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return massima;
}

// Pixels brighter than the dark side and the field: the lit part.
bool Illuminato(QRgb p) {
    return qGray(p) > 200;
}

// The bright limb from the zenith, from PyEphem, at a few places and moments.
struct LemboRiferimento {
    double jd;
    double latitudine, longitudine, quota;
    posizioni::Corpo corpo;
    double lembo;
};
constexpr LemboRiferimento LEMBI[] = {
#include "lembi_riferimento.inc"
};

grafici::AstroVisto Pianeta(double diametro, double fase, double lembo) {
    return {posizioni::Corpo::Venere, 10, 250, diametro, fase, lembo, -4.2};
}

} // namespace

class ProvaOculare : public QObject {
    Q_OBJECT

  private slots:
    void viste_data() {
        QTest::addColumn<double>("rapporto");
        QTest::addColumn<double>("fase");
        QTest::addColumn<double>("lembo");
        QTest::newRow("falce, rapporto 1") << 1.0 << 0.25 << 60.0;
        QTest::newRow("falce, rapporto 2") << 2.0 << 0.25 << 60.0;
        QTest::newRow("gibbosa, rapporto 1") << 1.0 << 0.8 << 200.0;
        QTest::newRow("mezza, rapporto 2") << 2.0 << 0.5 << 290.0;
    }
    // The telescope's field is the upright field turned 180 degrees, the diagonal's is the
    // upright field mirrored left to right; neither is the upright field itself.
    void viste() {
        QFETCH(double, rapporto);
        QFETCH(double, fase);
        QFETCH(double, lembo);
        const grafici::AstroVisto venere = Pianeta(40, fase, lembo);
        const QImage diritta = Campo(venere, grafici::Visione::Diritta, rapporto);
        const QImage capovolta = Campo(venere, grafici::Visione::Capovolta, rapporto);
        const QImage speculare = Campo(venere, grafici::Visione::Speculare, rapporto);
        // Antialiased edges may round a few steps of 255 apart.
        QVERIFY(Differenza(capovolta, diritta.mirrored(true, true)) <= 4);
        QVERIFY(Differenza(speculare, diritta.mirrored(true, false)) <= 4);
        QVERIFY(Differenza(capovolta, diritta) > 100);
        QVERIFY(Differenza(speculare, diritta) > 100);
        QVERIFY(Differenza(speculare, capovolta) > 100);
    }

    void discoDiritto_data() {
        QTest::addColumn<double>("diametro");
        QTest::addColumn<double>("fase");
        QTest::addColumn<double>("lembo");
        QTest::newRow("Venere falcata, luce in alto a sinistra") << 50.0 << 0.2 << 45.0;
        QTest::newRow("Venere gibbosa, luce in basso") << 14.0 << 0.85 << 180.0;
        QTest::newRow("Mercurio mezzo, luce a destra") << 7.5 << 0.5 << 270.0;
        QTest::newRow("Mercurio falcato, luce in basso a sinistra") << 10.0 << 0.3 << 130.0;
    }
    // The upright disc: as wide as its diameter at the field's scale, lit over its phase's
    // share of its area, the lit part's centre of light towards the bright limb's angle.
    void discoDiritto() {
        QFETCH(double, diametro);
        QFETCH(double, fase);
        QFETCH(double, lembo);
        const double rapporto = 4; // fine pixels for small discs
        const QImage immagine =
            Campo(Pianeta(diametro, fase, lembo), grafici::Visione::Diritta, rapporto);
        const double scala = LATO * rapporto / grafici::CAMPO_OCULARE; // pixels a second
        const double centro = LATO * rapporto / 2;
        const double raggio = diametro / 2 * scala;
        double illuminati = 0;
        double sx = 0;
        double sy = 0;
        for (int y = 0; y < immagine.height(); ++y) {
            for (int x = 0; x < immagine.width(); ++x) {
                if (Illuminato(immagine.pixel(x, y))) {
                    ++illuminati;
                    sx += x + 0.5 - centro;
                    sy += y + 0.5 - centro;
                }
            }
        }
        const double area = M_PI * raggio * raggio;
        QVERIFY2(std::abs(illuminati / area - fase) < 0.03,
                 qPrintable(QString::number(illuminati / area)));
        // The centre of light, as an angle anticlockwise from up.
        const double angolo = std::atan2(-sx, -sy) * 180 / M_PI;
        QVERIFY2(std::abs(std::remainder(angolo - lembo, 360.0)) < 2,
                 qPrintable(QString::number(angolo)));
        // The disc's width through its centre, across the bright limb's direction: the lit
        // and the dark side together (both differ from the black field).
        const int riga = int(centro);
        int primo = -1;
        int ultimo = -1;
        for (int x = 0; x < immagine.width(); ++x) {
            if (qGray(immagine.pixel(x, riga)) > 20 &&
                std::abs(x - centro) < LATO * rapporto / 2 - 4) {
                primo = primo < 0 ? x : primo;
                ultimo = x;
            }
        }
        QVERIFY2(std::abs((ultimo - primo + 1) - 2 * raggio) <= 2,
                 qPrintable(QStringLiteral("%1 pixel").arg(ultimo - primo + 1)));
    }

    // The caption names the lit side as the chosen view shows it.
    void didascalie_data() {
        QTest::addColumn<int>("visione");
        QTest::addColumn<QString>("lato");
        QTest::newRow("diritta") << int(grafici::Visione::Diritta) << "in alto a sinistra";
        QTest::newRow("capovolta") << int(grafici::Visione::Capovolta) << "in basso a destra";
        QTest::newRow("speculare") << int(grafici::Visione::Speculare) << "in alto a destra";
    }
    void didascalie() {
        QFETCH(int, visione);
        QFETCH(QString, lato);
        QCOMPARE(ui::VistaOculare::Didascalia("Venere", "18:21", Pianeta(23.44, 0.454, 50),
                                              grafici::Visione(visione)),
                 QStringLiteral("Venere alle 18:21: fase 45%, diametro 23,4″, lato illuminato ") +
                     lato);
    }

    // Where the eyepiece puts the bright limb, zenith up (the bright limb's position angle
    // less the parallactic angle), against PyEphem's, within a degree: north and south of
    // the equator, east and west of Greenwich, evening and morning, both planets.
    void lemboDalloZenit() {
        for (const LemboRiferimento& r : LEMBI) {
            const auto astri =
                grafici::AstriVisti(r.jd, {r.latitudine, r.longitudine, r.quota});
            const double lembo = grafici::Di(astri, r.corpo).lembo;
            const double scarto = std::remainder(lembo - r.lembo, 360.0);
            QVERIFY2(std::abs(scarto) < 1.0,
                     qPrintable(QStringLiteral("JD %1 corpo %2: %3° invece di %4°")
                                    .arg(r.jd, 0, 'f', 4)
                                    .arg(int(r.corpo))
                                    .arg(lembo)
                                    .arg(r.lembo)));
        }
    }

    // The day panel shows both planets at the eyepiece, captioned with the local time of
    // the disc's moment, the view's orientation named over them; the choice of view
    // redraws them.
    void nelPannello() {
        const grafici::Richiesta richiesta{
            {QStringLiteral("Roma"), {41.9, 12.5, 0}, "Europe/Rome"}, QDate(2025, 3, 1), 3};
        const grafici::DatiApparizioni dati = grafici::CalcolaDati(richiesta);
        ui::PannelloGiorno pannello;
        pannello.Mostra(dati, 1);
        const auto* oculare = pannello.findChild<ui::VistaOculare*>("VistaOculare");
        QVERIFY(oculare);
        for (const char* nome : {"OculareMercurio", "OculareVenere"}) {
            auto* campo = pannello.findChild<ui::CampoOculare*>(nome);
            QVERIFY(campo);
            QVERIFY2(campo->accessibleDescription().contains(" alle "),
                     qPrintable(campo->accessibleDescription()));
        }
        auto* scelta = pannello.findChild<QComboBox*>("Visione");
        QVERIFY(!scelta->accessibleName().isEmpty());
        const QString prima =
            pannello.findChild<ui::CampoOculare*>("OculareVenere")->accessibleDescription();
        QVERIFY2(oculare->title().contains(QStringLiteral("zenit in alto")), qPrintable(oculare->title()));
        scelta->setCurrentIndex(int(grafici::Visione::Capovolta));
        QCOMPARE(oculare->Visione(), grafici::Visione::Capovolta);
        QVERIFY2(oculare->title().contains(QStringLiteral("zenit in basso")), qPrintable(oculare->title()));
        QVERIFY(pannello.findChild<ui::CampoOculare*>("OculareVenere")->accessibleDescription() !=
                prima);
    }
};

QTEST_MAIN(ProvaOculare)
#include "test_oculare.moc"
