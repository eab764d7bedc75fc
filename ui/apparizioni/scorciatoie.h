// A window's menu shortcuts before its text fields' own key bindings: on a Linux desktop a
// line edit keeps Ctrl+E ("end of line"), Ctrl+K, Ctrl+A... for itself, so a shortcut of the
// window on those keys did nothing while a field had the focus. The window's actions win.
#pragma once

#include <QObject>
#include <QWidget>

namespace ui {

class ScorciatoieFinestra : public QObject {
    Q_OBJECT
  public:
    // Given: the window. From now on, while it lives, a key that is the shortcut of one of
    // its enabled actions triggers that action whatever of its controls has the focus.
    explicit ScorciatoieFinestra(QWidget* finestra);

  protected:
    // Declines a control's claim on a key (its ShortcutOverride) that is one of the
    // window's shortcuts; passes every other event on.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    QWidget* finestra_;
};

} // namespace ui
