#include "cli/figure.h"

#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/pianeta.h"
#include "cli/senza_schermo.h"
#include "disegno/disegnopianeta.h"
#include "scrittura/figura.h"

#include <QGuiApplication>
#include <QPainter>

namespace cli {

QImage FigureFinestra(const astro::DataOra& data, int scala) {
    const double istante = astro::IstanteImmesso(data);
    astro::OsservazionePianeta mercurio;
    astro::OsservazionePianeta venere;
    try {
        // Mercury first, as the window computes them, with the panel texts the window
        // writes: anything it refuses draws nothing.
        mercurio = astro::OsservaPianeta(astro::MERCURIO, istante);
        venere = astro::OsservaPianeta(astro::VENERE, istante);
        astro::TestiDelPannello(mercurio, ".");
        astro::TestiDelPannello(venere, ".");
    } catch (const astro::ErroreCalcolo&) {
        return {};
    }
    const QSize lato = disegno::LATO_FIGURA;
    QImage insieme(QSize(2 * lato.width(), lato.height()) * scala, QImage::Format_RGB32);
    insieme.setDevicePixelRatio(scala);
    insieme.fill(Qt::black);
    QPainter pittore(&insieme);
    pittore.drawImage(QPoint(0, 0), disegno::FiguraOsservazione(disegno::Pianeta::Mercurio,
                                                                mercurio, data, scala));
    pittore.drawImage(QPoint(lato.width(), 0),
                      disegno::FiguraOsservazione(disegno::Pianeta::Venere, venere, data, scala));
    pittore.end();
    // A plain image of its pixels: the file says nothing of a ratio.
    insieme.setDevicePixelRatio(1);
    return insieme;
}

std::string FigurePng(const astro::DataOra& data, const std::string& file, int scala) {
    // Fonts need a platform.
    const SenzaSchermo<QGuiApplication> qt;
    QString errore;
    scrittura::ScriviPng(QString::fromStdString(file), FigureFinestra(data, scala), &errore);
    return errore.toStdString();
}

} // namespace cli
