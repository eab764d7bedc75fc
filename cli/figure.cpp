#include "cli/figure.h"

#include "ui/form1.h"
#include "ui/riquadroimmagine.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>

#include <optional>

namespace cli {

namespace {

// The window, with a command's error kept instead of shown in a message box: nobody is
// there to close the box.
class FinestraSenzaDialoghi : public ui::Form1 {
  public:
    bool errore = false;

  protected:
    void MostraErrore(const QString&) override { errore = true; }
};

} // namespace

QImage FigureFinestra(const astro::DataOra& data) {
    FinestraSenzaDialoghi finestra;
    const std::pair<const char*, const std::string*> caselle[] = {
        {"Giorno", &data.giorno}, {"Mese", &data.mese},     {"Anno", &data.anno},
        {"Ore", &data.ore},       {"Minuti", &data.minuti},
    };
    for (const auto& [nome, testo] : caselle) {
        finestra.findChild<QComboBox*>(nome)->setEditText(QString::fromStdString(*testo));
    }
    finestra.Calcola_Click();
    if (finestra.errore) {
        return {};
    }
    const QImage mercurio =
        finestra.findChild<ui::RiquadroImmagine*>("Picture1")->Superficie().Immagine();
    const QImage venere =
        finestra.findChild<ui::RiquadroImmagine*>("Picture2")->Superficie().Immagine();
    QImage insieme(mercurio.width() + venere.width(), std::max(mercurio.height(), venere.height()),
                   QImage::Format_RGB32);
    insieme.fill(Qt::black);
    QPainter pittore(&insieme);
    pittore.drawImage(0, 0, mercurio);
    pittore.drawImage(mercurio.width(), 0, venere);
    return insieme;
}

bool FigurePng(const astro::DataOra& data, const std::string& file) {
    // Qt's notes about the desktop session (no XDG_RUNTIME_DIR and the like) mean nothing
    // to a command-line user; its errors still go through.
    static QtMessageHandler precedente = nullptr;
    precedente = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
            if ((tipo == QtCriticalMsg || tipo == QtFatalMsg) && precedente != nullptr) {
                precedente(tipo, contesto, messaggio);
            }
        });
    std::optional<QApplication> applicazione;
    if (QCoreApplication::instance() == nullptr) {
        // The window is never shown: the offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "effemeridi";
        static char* argv[] = {nome, nullptr};
        applicazione.emplace(argc, argv);
    }
    const QImage figure = FigureFinestra(data);
    const bool scritto = !figure.isNull() && figure.save(QString::fromStdString(file), "PNG");
    applicazione.reset();
    qInstallMessageHandler(precedente);
    return scritto;
}

} // namespace cli
