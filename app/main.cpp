// Start-up of Pianeti Interni: the application, then the one window. Closing the window
// ends the program.
#include "ui/applicazione.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    ui::PreparaApplicazione(applicazione);
    ui::Form1 finestra;
    finestra.show();
    return QApplication::exec();
}
