// A straight line drawn on the window between two points, in a colour of its own or in
// the desktop's window-background colour.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace ui {

class Linea : public QWidget {
    Q_OBJECT
  public:
    // Given: the two end points in the parent's coordinates, the width in pixels and the
    // colour; no colour means the window-background colour of the palette.
    Linea(QPoint da, QPoint a, int larghezza, std::optional<QColor> colore, QWidget* genitore);

    QPoint Da() const { return da_; }
    QPoint A() const { return a_; }
    int Larghezza() const { return larghezza_; }
    QColor Colore() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QPoint da_;
    QPoint a_;
    int larghezza_;
    std::optional<QColor> colore_;
};

} // namespace ui
