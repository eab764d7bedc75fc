// A picture box: a control that shows its drawing surface, so that whatever was drawn
// stays when the window is covered and uncovered.
#pragma once

#include "ui/superficiedisegno.h"

#include <QWidget>

namespace ui {

class RiquadroImmagine : public QWidget {
    Q_OBJECT
  public:
    // Given: the size in pixels, the background and the drawing colour.
    RiquadroImmagine(QSize pixel, QColor sfondo, QColor primoPiano, QWidget* genitore = nullptr);

    SuperficieDisegno& Superficie() { return superficie_; }
    const SuperficieDisegno& Superficie() const { return superficie_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    SuperficieDisegno superficie_;
};

} // namespace ui
