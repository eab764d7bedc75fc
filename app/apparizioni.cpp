// Start-up of the apparitions window: the application, then the one window. Closing the
// window ends the program.
#include "ui/apparizioni/finestraapparizioni.h"
#include "ui/applicazione.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    ui::PreparaApplicazione(applicazione);
    ui::FinestraApparizioni finestra;
    finestra.show();
    return QApplication::exec();
}
