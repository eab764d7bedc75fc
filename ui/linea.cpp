#include "ui/linea.h"

#include <QPainter>

namespace ui {

Linea::Linea(QPoint da, QPoint a, int larghezza, std::optional<QColor> colore, QWidget* genitore)
    : QWidget(genitore), da_(da), a_(a), larghezza_(larghezza), colore_(colore) {
    setGeometry(QRect(da, a).normalized().adjusted(-larghezza, -larghezza, larghezza, larghezza));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor Linea::Colore() const {
    return colore_.value_or(palette().color(QPalette::Window));
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Colore(), larghezza_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(da_ - pos(), a_ - pos());
}

} // namespace ui
