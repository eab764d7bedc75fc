#include "ui/riquadroimmagine.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

RiquadroImmagine::RiquadroImmagine(QSize pixel, QColor sfondo, QColor primoPiano, QWidget* genitore)
    : RiquadroImmagine(disegno::SuperficieDisegno(pixel, sfondo, primoPiano), genitore) {}

RiquadroImmagine::RiquadroImmagine(disegno::SuperficieDisegno superficie, QWidget* genitore)
    : QWidget(genitore), superficie_(std::move(superficie)) {
    setFixedSize(superficie_.Immagine().deviceIndependentSize().toSize());
    // The image covers every pixel: no background to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void RiquadroImmagine::Disegna(std::function<void(disegno::SuperficieDisegno&)> disegno) {
    disegno_ = std::move(disegno);
    if (superficie_.RapportoPixel() != devicePixelRatioF()) {
        superficie_.RapportoPixel(devicePixelRatioF());
    }
    disegno_(superficie_);
    update();
}

void RiquadroImmagine::paintEvent(QPaintEvent* evento) {
    if (disegno_ && superficie_.RapportoPixel() != devicePixelRatioF()) {
        superficie_.RapportoPixel(devicePixelRatioF());
        disegno_(superficie_);
    }
    // The source rectangle is in the image's own pixels.
    const QRectF r = evento->rect();
    const qreal k = superficie_.RapportoPixel();
    QPainter p(this);
    p.drawImage(r, superficie_.Immagine(), QRectF(r.topLeft() * k, r.size() * k));
}

} // namespace ui
