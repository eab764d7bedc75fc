// The "Dove guardare" page's slider through the twilight, offscreen: its stretch (sunset to
// the end of nautical twilight, or nautical dawn to sunrise), the keys that move it, the
// time it shows, and the bodies drawn at the pixels their altitude and azimuth give at the
// slider's moment.
#include "cielo/arco_crepuscolo.h"
#include "cielo/coordinate.h"
#include "grafici/doveguardare.h"
#include "grafici/stile.h"
#include "luogo/orologio.h"
#include "ui/apparizioni/vistadoveguardare.h"

#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <cmath>

namespace {

constexpr double MINUTO = 1.0 / 1440;

struct Pagina {
    luogo::LuogoNominato luogo;
    QDate data;
    cielo::GiornoCielo giorno;
};

// Rome on 20 June 2026: Venus high in the west after sunset, 32 degrees from the Sun.
Pagina Roma() {
    const luogo::LuogoNominato roma{QStringLiteral("Roma"), {41.9, 12.5, 0}, "Europe/Rome"};
    const QDate data(2026, 6, 20);
    const auto giorni = luogo::GiorniLocali(data, 1, QTimeZone(roma.fuso));
    return {roma, data, cielo::Giorno(roma.luogo, giorni.front())};
}

// Given: the page's picture and the body. Returns: where its altitude and azimuth at the
// moment drawn put it on the widget.
QPointF PixelDelCorpo(QWidget* disegno, const grafici::CieloDelCrepuscolo& cielo,
                      const luogo::LuogoNominato& luogo, cielo::Corpo corpo) {
    const cielo::Orizzontali o = cielo::Posizione(corpo, luogo.luogo, cielo.momento);
    return grafici::ProiezioneDelDisegno(QRectF(disegno->rect()), cielo).Punto(o.altezza, o.azimut);
}

QColor Pixel(const QImage& immagine, QPointF p) {
    return immagine.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

class ProvaOraDoveGuardare : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
    }

    // The slider spans the evening from sunset to the end of nautical twilight, starts at
    // the end of civil twilight, and each key moves the picture: Venus at its pixel.
    void cursoreDellaSera() {
        const Pagina pagina = Roma();
        ui::VistaDoveGuardare vista;
        vista.resize(1000, 640);
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        vista.Mostra(pagina.luogo, pagina.data, pagina.giorno);
        auto* cursore = vista.findChild<QSlider*>(QStringLiteral("OraDelDisegno"));
        auto* ora = vista.findChild<QLabel*>(QStringLiteral("OraMostrata"));
        auto* disegno = vista.findChild<QWidget*>(QStringLiteral("DisegnoDoveGuardare"));
        QVERIFY(cursore && ora && disegno);
        const cielo::Arco arco = *cielo::ArcoDellaSera(pagina.luogo.luogo, pagina.giorno);
        QCOMPARE(cursore->maximum(), int(std::lround((arco.fine - arco.inizio) / MINUTO)));
        QVERIFY(cursore->maximum() > 60);
        QCOMPARE(vista.Cielo()->momento, *pagina.giorno.fineCrepuscolo);
        QVERIFY(!vista.Cielo()->momentoScelto);

        const QTimeZone fuso(pagina.luogo.fuso);
        cursore->setFocus();
        struct Tasto {
            Qt::Key tasto;
            double atteso; // Julian Day (UT) after the key
        };
        const double crepuscolo = *pagina.giorno.fineCrepuscolo;
        const int passoCrepuscolo = int(std::lround((crepuscolo - arco.inizio) / MINUTO));
        const Tasto tasti[] = {
            {Qt::Key_Home, arco.inizio},
            {Qt::Key_Right, arco.inizio + MINUTO},
            {Qt::Key_PageUp, arco.inizio + 11 * MINUTO},
            {Qt::Key_End, arco.fine},
            {Qt::Key_Left, arco.inizio + (cursore->maximum() - 1) * MINUTO},
            {Qt::Key_PageDown, arco.inizio + (cursore->maximum() - 11) * MINUTO},
        };
        QPointF prima;
        for (const Tasto& t : tasti) {
            QTest::keyClick(cursore, t.tasto);
            QVERIFY(std::abs(vista.Cielo()->momento - t.atteso) < 1e-9);
            QVERIFY(vista.Cielo()->momentoScelto || cursore->value() == passoCrepuscolo);
            QCOMPARE(ora->text(),
                     luogo::OraDelGiorno(luogo::AlMinuto(t.atteso, fuso), pagina.data));
            const QImage immagine = disegno->grab().toImage();
            const QPointF venere =
                PixelDelCorpo(disegno, *vista.Cielo(), pagina.luogo, cielo::Corpo::Venere);
            QCOMPARE(Pixel(immagine, venere), grafici::Colore(cielo::Pianeta::Venere));
            // Each key draws another sky: Venus elsewhere on the page.
            QVERIFY(QLineF(prima, venere).length() > 1);
            prima = venere;
        }
    }

    // Turned to the morning, the slider spans nautical dawn to sunrise, at civil dawn.
    void cursoreDelMattino() {
        const Pagina pagina = Roma();
        ui::VistaDoveGuardare vista;
        vista.resize(1000, 640);
        vista.Mostra(pagina.luogo, pagina.data, pagina.giorno);
        vista.ImpostaCrepuscolo(grafici::Crepuscolo::Mattina);
        auto* cursore = vista.findChild<QSlider*>(QStringLiteral("OraDelDisegno"));
        const cielo::Arco arco = *cielo::ArcoDelMattino(pagina.luogo.luogo, pagina.giorno);
        QCOMPARE(vista.Cielo()->quale, grafici::Crepuscolo::Mattina);
        QCOMPARE(vista.Cielo()->momento, *pagina.giorno.inizioCrepuscolo);
        QCOMPARE(cursore->maximum(), int(std::lround((arco.fine - arco.inizio) / MINUTO)));
        QTest::keyClick(cursore, Qt::Key_End);
        QCOMPARE(vista.Cielo()->momento, *pagina.giorno.albaSole);
        vista.ImpostaCrepuscolo(grafici::Crepuscolo::Sera);
        QCOMPARE(vista.Cielo()->quale, grafici::Crepuscolo::Sera);
        QCOMPARE(vista.Cielo()->momento, *pagina.giorno.fineCrepuscolo);
    }
};

QTEST_MAIN(ProvaOraDoveGuardare)
#include "test_ora_dove_guardare.moc"
