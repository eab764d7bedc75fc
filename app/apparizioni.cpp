// Start-up of the apparitions window: the application, named and tied to its own menu
// entry and icon, then the one window. Closing the window ends the program.
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/apparizioni/iconaapparizioni.h"
#include "ui/applicazione.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    ui::PreparaApplicazione(applicazione);
    QApplication::setApplicationName(QStringLiteral("Apparizioni di Mercurio e Venere"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ID_APPARIZIONI));
    QApplication::setWindowIcon(ui::IconaApparizioni());
    ui::FinestraApparizioni finestra;
    finestra.show();
    return QApplication::exec();
}
