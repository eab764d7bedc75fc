#include "ui/apparizioni/iconaapparizioni.h"

#include "grafici/stile.h"
#include "ui/icona.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui {

QPixmap ImmagineIconaApparizioni(int lato) {
    QPixmap immagine(lato, lato);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);

    const double bordo = std::max(1.0, lato / 16.0);
    const QRectF disco(bordo / 2, bordo / 2, lato - bordo, lato - bordo);
    QPainterPath cerchio;
    cerchio.addEllipse(disco);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 40));
    p.drawPath(cerchio);

    // Everything inside the disc: the ground below the horizon, then the two curves.
    p.save();
    p.setClipPath(cerchio);
    const double orizzonte = lato * 0.68;
    p.fillRect(QRectF(0, orizzonte, lato, lato - orizzonte), QColor(70, 70, 80));
    const auto curva = [&](double inizio, double fine, double altezza, QColor colore) {
        QPainterPath arco;
        arco.moveTo(lato * inizio, orizzonte);
        arco.quadTo(lato * (inizio + fine) / 2, orizzonte - 2 * altezza * lato, lato * fine,
                    orizzonte);
        p.setPen(QPen(colore, std::max(1.5, lato / 12.0), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arco);
    };
    curva(0.10, 0.62, 0.36, grafici::Colore(cielo::Pianeta::Venere));
    curva(0.42, 0.90, 0.22, grafici::Colore(cielo::Pianeta::Mercurio));
    p.restore();

    p.setPen(QPen(QColor(128, 128, 128), bordo));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disco);
    return immagine;
}

QIcon IconaApparizioni() {
    return IconaDa(ImmagineIconaApparizioni);
}

} // namespace ui
