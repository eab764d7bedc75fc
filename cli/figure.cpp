#include "cli/figure.h"

#include "astro/errore.h"
#include "astro/pannello.h"
#include "astro/pianeta.h"
#include "ui/disegnopianeta.h"

#include <QGuiApplication>
#include <QPainter>

#include <optional>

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
    const QSize lato = ui::LATO_FIGURA;
    QImage insieme(QSize(2 * lato.width(), lato.height()) * scala, QImage::Format_RGB32);
    insieme.setDevicePixelRatio(scala);
    insieme.fill(Qt::black);
    QPainter pittore(&insieme);
    pittore.drawImage(QPoint(0, 0),
                      ui::FiguraOsservazione(ui::Pianeta::Mercurio, mercurio, data, scala));
    pittore.drawImage(QPoint(lato.width(), 0),
                      ui::FiguraOsservazione(ui::Pianeta::Venere, venere, data, scala));
    pittore.end();
    // A plain image of its pixels: the file says nothing of a ratio.
    insieme.setDevicePixelRatio(1);
    return insieme;
}

bool FigurePng(const astro::DataOra& data, const std::string& file, int scala) {
    // Qt's notes about the desktop session (no XDG_RUNTIME_DIR and the like) mean nothing
    // to a command-line user; its errors still go through.
    static QtMessageHandler precedente = nullptr;
    precedente = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
            if ((tipo == QtCriticalMsg || tipo == QtFatalMsg) && precedente != nullptr) {
                precedente(tipo, contesto, messaggio);
            }
        });
    std::optional<QGuiApplication> applicazione;
    if (QCoreApplication::instance() == nullptr) {
        // Fonts need a platform; the offscreen one needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "effemeridi";
        static char* argv[] = {nome, nullptr};
        applicazione.emplace(argc, argv);
    }
    const QImage figure = FigureFinestra(data, scala);
    const bool scritto = !figure.isNull() && figure.save(QString::fromStdString(file), "PNG");
    applicazione.reset();
    qInstallMessageHandler(precedente);
    return scritto;
}

} // namespace cli
