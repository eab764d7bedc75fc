#include "grafici/sovrapposizione.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace grafici {

Sovrapposizione::Sovrapposizione(QChart* grafico) : QGraphicsItem(grafico), grafico_(grafico) {
    // Above the series, the axes and the legend's neighbourhood.
    setZValue(20);
    setAcceptedMouseButtons(Qt::NoButton);
    QObject::connect(grafico, &QChart::plotAreaChanged, [this] {
        prepareGeometryChange();
        update();
    });
}

void Sovrapposizione::Etichette(std::vector<Etichetta> etichette) {
    etichette_ = std::move(etichette);
    update();
}

void Sovrapposizione::Cursore(std::optional<double> ascissa) {
    cursore_ = ascissa;
    update();
}

void Sovrapposizione::Fascia(std::optional<std::pair<double, double>> ascisse, QColor colore) {
    fascia_ = ascisse;
    coloreFascia_ = colore;
    update();
}

QRectF Sovrapposizione::boundingRect() const {
    return QRectF(QPointF(0, 0), grafico_->size());
}

void Sovrapposizione::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = grafico_->plotArea();
    if (!area.isValid()) {
        return;
    }
    p->save();
    p->setClipRect(area);
    p->setRenderHint(QPainter::Antialiasing);
    const auto x = [this](double ascissa) {
        return grafico_->mapToPosition(QPointF(ascissa, 0)).x();
    };
    if (fascia_) {
        QColor velo = coloreFascia_;
        velo.setAlpha(40);
        const double x1 = x(fascia_->first), x2 = x(fascia_->second);
        p->fillRect(
            QRectF(QPointF(std::min(x1, x2), area.top()), QPointF(std::max(x1, x2), area.bottom())),
            velo);
    }
    const QFontMetricsF metrica(p->font());
    for (const Etichetta& e : etichette_) {
        const QPointF punto = grafico_->mapToPosition(e.valore);
        const QRectF riquadro = metrica.boundingRect(e.testo);
        // Centred on its point, but whole inside the plot area.
        const double sinistra = std::clamp(punto.x() - riquadro.width() / 2, area.left(),
                                           std::max(area.left(), area.right() - riquadro.width()));
        // Below or above as asked, on the other side where the plot area ends first.
        const double sotto = punto.y() + 7 + metrica.ascent();
        const double sopra = punto.y() - 7 - metrica.descent();
        const bool giu = e.sotto ? sotto + metrica.descent() <= area.bottom()
                                 : sopra - metrica.ascent() < area.top();
        const double base = giu ? sotto : sopra;
        p->setPen(e.colore);
        p->drawText(QPointF(sinistra, base), e.testo);
    }
    if (cursore_) {
        p->setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
        const double xc = x(*cursore_);
        p->drawLine(QPointF(xc, area.top()), QPointF(xc, area.bottom()));
    }
    p->restore();
}

} // namespace grafici
