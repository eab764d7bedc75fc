#include "ui/apparizioni/scorciatoie.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace ui {

ScorciatoieFinestra::ScorciatoieFinestra(QWidget* finestra)
    : QObject(finestra), finestra_(finestra) {
    // A control's claim goes to the control itself: only the application sees them all.
    qApp->installEventFilter(this);
}

bool ScorciatoieFinestra::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* controllo = qobject_cast<QWidget*>(oggetto);
    if (controllo == nullptr || controllo->window() != finestra_) {
        return false;
    }
    const QKeySequence tasto(static_cast<QKeyEvent*>(evento)->keyCombination());
    for (const QAction* azione : finestra_->findChildren<QAction*>()) {
        if (azione->isEnabled() && azione->shortcuts().contains(tasto)) {
            // Filtered out and left unaccepted: the key goes to the shortcut.
            return true;
        }
    }
    return false;
}

} // namespace ui
