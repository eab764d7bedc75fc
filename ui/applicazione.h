// What the application needs before the window opens: a style that draws the same
// everywhere, Qt's own texts in Italian, and the program's icon.
#pragma once

#include <QApplication>

namespace ui {

// Given: the running application. Sets the Fusion style, installs Qt's Italian
// translations (context menus, message box buttons) and the window icon.
// Returns: whether the Italian translations were found.
bool PreparaApplicazione(QApplication& applicazione);

} // namespace ui
