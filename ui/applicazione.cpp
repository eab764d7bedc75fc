#include "ui/applicazione.h"

#include "ui/icona.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace ui {

bool PreparaApplicazione(QApplication& applicazione) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setApplicationName("Pianeti Interni");
    // Ties the window to its menu entry and icon, also under Wayland.
    QGuiApplication::setDesktopFileName(ID_APPLICAZIONE);
    QApplication::setWindowIcon(IconaProgramma());
    auto* traduzioni = new QTranslator(&applicazione);
    const bool trovate = traduzioni->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (trovate) {
        QApplication::installTranslator(traduzioni);
    }
    return trovate;
}

} // namespace ui
