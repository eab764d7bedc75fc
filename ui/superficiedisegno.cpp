#include "ui/superficiedisegno.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace ui {

SuperficieDisegno::SuperficieDisegno(QSize pixel, QColor sfondo, QColor primoPiano)
    : immagine_(pixel, QImage::Format_RGB32), sfondo_(sfondo), primoPiano_(primoPiano),
      riempimento_(primoPiano), x2_(pixel.width()), y2_(pixel.height()) {
    immagine_.fill(sfondo_);
}

void SuperficieDisegno::Scala(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

double SuperficieDisegno::ScalaX() const {
    return immagine_.width() / (x2_ - x1_);
}
double SuperficieDisegno::ScalaY() const {
    return immagine_.height() / (y2_ - y1_);
}

QPointF SuperficieDisegno::InPixel(QPointF utente) const {
    return {(utente.x() - x1_) * ScalaX(), (utente.y() - y1_) * ScalaY()};
}

void SuperficieDisegno::Pulisci() {
    immagine_.fill(sfondo_);
    posizione_ = {0, 0};
}

void SuperficieDisegno::LarghezzaTratto(int pixel) {
    larghezza_ = pixel;
}

void SuperficieDisegno::ColoreRiempimento(QColor colore) {
    riempimento_ = colore;
}

void SuperficieDisegno::Cerchio(float x, float y, float raggio, QColor colore,
                                std::optional<Settore> settore, float aspetto) {
    const double verticale = aspetto >= 1.0F ? raggio : raggio * aspetto;
    const double orizzontale = aspetto >= 1.0F ? raggio / aspetto : raggio;
    const QPointF centro = InPixel({x, y});
    const Ellisse e{centro.x(), centro.y(), orizzontale * std::abs(ScalaX()),
                    verticale * std::abs(ScalaY())};
    if (!settore) {
        RiempiEllisse(immagine_, e, riempimento_.rgb());
    }
    TracciaEllisse(immagine_, e, settore, larghezza_, colore.rgb());
    posizione_ = {x, y};
}

void SuperficieDisegno::Punto(float x, float y, std::optional<QColor> colore) {
    const QPointF centro = InPixel({x, y});
    const int lato = larghezza_;
    const int sinistra = static_cast<int>(std::floor(centro.x() - (lato - 1) / 2.0));
    const int alto = static_cast<int>(std::floor(centro.y() - (lato - 1) / 2.0));
    RiempiRettangolo(immagine_, sinistra, alto, lato, lato, colore.value_or(primoPiano_).rgb());
    posizione_ = {x, y};
}

void SuperficieDisegno::Stampa(const QStringList& testi) {
    const QFontMetricsF metriche(carattere_);
    const QPointF inizio = InPixel(posizione_);
    QPainter p(&immagine_);
    p.setFont(carattere_);
    p.setPen(primoPiano_);
    p.drawText(QPointF(inizio.x(), inizio.y() + metriche.ascent()), testi.join(QString()));
    posizione_ = {x1_, posizione_.y() + metriche.height() / ScalaY()};
}

void SuperficieDisegno::Carattere(const QFont& carattere) {
    carattere_ = carattere;
}

} // namespace ui
