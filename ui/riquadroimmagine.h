// A picture box: a control that shows its drawing surface, so that whatever was drawn
// stays when the window is covered and uncovered. What is drawn through Disegna is drawn
// at the screen's own resolution, and again when the window moves to a screen of another
// scale.
#pragma once

#include "disegno/superficiedisegno.h"

#include <QWidget>

#include <functional>

namespace ui {

class RiquadroImmagine : public QWidget {
    Q_OBJECT
  public:
    // Given: the size in pixels, the background and the drawing colour.
    RiquadroImmagine(QSize pixel, QColor sfondo, QColor primoPiano, QWidget* genitore = nullptr);
    // Given: the surface to show; the box takes its logical size.
    explicit RiquadroImmagine(disegno::SuperficieDisegno superficie, QWidget* genitore = nullptr);

    disegno::SuperficieDisegno& Superficie() { return superficie_; }
    const disegno::SuperficieDisegno& Superficie() const { return superficie_; }

    // Given: a drawing of the whole surface.
    // Makes the surface at the box's device pixel ratio, draws on it and keeps the drawing,
    // to draw it again should the ratio change; the box repaints when it next can.
    void Disegna(std::function<void(disegno::SuperficieDisegno&)> disegno);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    disegno::SuperficieDisegno superficie_;
    std::function<void(disegno::SuperficieDisegno&)> disegno_;
};

} // namespace ui
