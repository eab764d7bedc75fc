#include "ui/icona.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ui {

QPixmap ImmagineIcona(int lato) {
    QPixmap immagine(lato, lato);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);

    const double bordo = std::max(1.0, lato / 16.0);
    const QRectF disco(bordo / 2, bordo / 2, lato - bordo, lato - bordo);
    // The unlit disc, with its edge in grey.
    p.setPen(QPen(QColor(128, 128, 128), bordo));
    p.setBrush(QColor(24, 24, 40));
    p.drawEllipse(disco);

    // The crescent: the disc, grey edge included, less the same disc moved to the left;
    // it covers the edge where the limb is lit.
    const QRectF esterno = disco.adjusted(-bordo / 2, -bordo / 2, bordo / 2, bordo / 2);
    QPainterPath pieno;
    pieno.addEllipse(esterno);
    QPainterPath ombra;
    ombra.addEllipse(esterno.translated(-esterno.width() * 0.2, 0));
    const QPainterPath falce = pieno.subtracted(ombra);
    QLinearGradient luce(esterno.left(), 0, esterno.right(), 0);
    luce.setColorAt(0.8, QColor(255, 255, 0));
    luce.setColorAt(1.0, QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(luce);
    p.drawPath(falce);
    return immagine;
}

QIcon IconaDa(QPixmap (*immagine)(int lato)) {
    QIcon icona;
    for (int lato : {16, 24, 32, 48, 64, 128, 256}) {
        icona.addPixmap(immagine(lato));
    }
    return icona;
}

QIcon IconaProgramma() {
    return IconaDa(ImmagineIcona);
}

} // namespace ui
