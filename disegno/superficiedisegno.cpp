#include "disegno/superficiedisegno.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace disegno {

namespace {

// Given: a size in logical pixels and a device pixel ratio.
// Returns: a 32-bit image of that many device pixels (rounded, as Qt sizes a widget's
//          backing store), carrying the ratio.
QImage ImmagineDispositivo(QSize logico, qreal rapportoPixel) {
    QImage immagine(logico * rapportoPixel, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(rapportoPixel);
    return immagine;
}

} // namespace

SuperficieDisegno::SuperficieDisegno(QSize pixel, QColor sfondo, QColor primoPiano,
                                     qreal rapportoPixel)
    : logico_(pixel), immagine_(ImmagineDispositivo(pixel, rapportoPixel)), sfondo_(sfondo),
      primoPiano_(primoPiano), riempimento_(primoPiano), x2_(pixel.width()), y2_(pixel.height()) {
    immagine_.fill(sfondo_);
}

void SuperficieDisegno::RapportoPixel(qreal rapportoPixel) {
    immagine_ = ImmagineDispositivo(logico_, rapportoPixel);
    Pulisci();
}

void SuperficieDisegno::Scala(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

double SuperficieDisegno::ScalaX() const {
    return logico_.width() / (x2_ - x1_);
}
double SuperficieDisegno::ScalaY() const {
    return logico_.height() / (y2_ - y1_);
}

// Units to logical pixels: the centre of logical pixel i is at i.
QPointF SuperficieDisegno::InPixel(QPointF utente) const {
    return {(utente.x() - x1_) * ScalaX(), (utente.y() - y1_) * ScalaY()};
}

// Logical to device pixels, each centred on its own pixels: logical pixel i spans i - 0.5
// to i + 0.5, that is device pixels r (i - 0.5) to r (i + 0.5), centred on
// r i + (r - 1) / 2 in device pixels. At ratio 1 the same point, exactly.
QPointF SuperficieDisegno::InDispositivo(QPointF logico) const {
    const qreal r = RapportoPixel();
    return {logico.x() * r + (r - 1) / 2, logico.y() * r + (r - 1) / 2};
}

int SuperficieDisegno::TrattoDispositivo() const {
    return std::max(1, static_cast<int>(std::lround(larghezza_ * RapportoPixel())));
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
    const qreal r = RapportoPixel();
    const QPointF centro = InDispositivo(InPixel({x, y}));
    const Ellisse e{centro.x(), centro.y(), orizzontale * std::abs(ScalaX()) * r,
                    verticale * std::abs(ScalaY()) * r};
    if (!settore) {
        RiempiEllisse(immagine_, e, riempimento_.rgb());
    }
    TracciaEllisse(immagine_, e, settore, TrattoDispositivo(), colore.rgb());
    posizione_ = {x, y};
}

void SuperficieDisegno::Punto(float x, float y, std::optional<QColor> colore) {
    const QPointF centro = InDispositivo(InPixel({x, y}));
    const int lato = TrattoDispositivo();
    const int sinistra = static_cast<int>(std::floor(centro.x() - (lato - 1) / 2.0));
    const int alto = static_cast<int>(std::floor(centro.y() - (lato - 1) / 2.0));
    RiempiRettangolo(immagine_, sinistra, alto, lato, lato, colore.value_or(primoPiano_).rgb());
    posizione_ = {x, y};
}

void SuperficieDisegno::Stampa(const QStringList& testi) {
    const QFontMetricsF metriche(carattere_);
    const QPointF inizio = InPixel(posizione_);
    QPainter p(&immagine_);
    // The painter works in logical pixels and renders the glyphs at the image's ratio.
    p.setFont(carattere_);
    p.setPen(primoPiano_);
    p.drawText(QPointF(inizio.x(), inizio.y() + metriche.ascent()), testi.join(QString()));
    posizione_ = {x1_, posizione_.y() + metriche.height() / ScalaY()};
}

void SuperficieDisegno::Carattere(const QFont& carattere) {
    carattere_ = carattere;
}

} // namespace disegno
