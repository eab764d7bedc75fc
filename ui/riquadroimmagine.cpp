#include "ui/riquadroimmagine.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

RiquadroImmagine::RiquadroImmagine(QSize pixel, QColor sfondo, QColor primoPiano, QWidget* genitore)
    : QWidget(genitore), superficie_(pixel, sfondo, primoPiano) {
    setFixedSize(pixel);
    // The image covers every pixel: no background to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void RiquadroImmagine::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    p.drawImage(evento->rect(), superficie_.Immagine(), evento->rect());
}

} // namespace ui
