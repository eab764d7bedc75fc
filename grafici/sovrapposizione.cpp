#include "grafici/sovrapposizione.h"

#include "grafici/etichette.h"

#include <QFontMetricsF>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>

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

Ostacoli Sovrapposizione::Ostacoli() const {
    grafici::Ostacoli ostacoli;
    const QRectF area = grafico_->plotArea();
    for (QAbstractSeries* s : grafico_->series()) {
        if (!s->isVisible()) {
            continue;
        }
        if (auto* segni = qobject_cast<QScatterSeries*>(s)) {
            const double lato = segni->markerSize();
            for (const QPointF& v : segni->points()) {
                const QPointF p = grafico_->mapToPosition(v, s);
                if (area.contains(p)) {
                    ostacoli.segni.emplace_back(p.x() - lato / 2, p.y() - lato / 2, lato, lato);
                }
            }
        } else if (auto* linea = qobject_cast<QLineSeries*>(s)) {
            QPolygonF punti;
            punti.reserve(linea->count());
            for (const QPointF& v : linea->points()) {
                punti.append(grafico_->mapToPosition(v, s));
            }
            ostacoli.linee.push_back(std::move(punti));
        }
    }
    return ostacoli;
}

std::vector<std::optional<QRectF>> Sovrapposizione::Riquadri() const {
    const QFontMetricsF metrica(carattere_);
    std::vector<Ancora> ancore;
    ancore.reserve(etichette_.size());
    for (const Etichetta& e : etichette_) {
        ancore.push_back({grafico_->mapToPosition(e.valore),
                          QSizeF(metrica.horizontalAdvance(e.testo) + 2, metrica.height()),
                          e.sotto});
    }
    return DisponiEtichette(ancore, grafico_->plotArea(), Ostacoli());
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
    p->setFont(carattere_);
    const auto riquadri = Riquadri();
    // On a dark ground (a dark desktop's) the labels' colours lightened, to be read.
    const bool scuro = grafico_->backgroundBrush().color().lightness() < 128;
    for (std::size_t i = 0; i < etichette_.size(); ++i) {
        if (riquadri[i]) {
            p->setPen(scuro ? etichette_[i].colore.lighter(170) : etichette_[i].colore);
            p->drawText(*riquadri[i], Qt::AlignCenter, etichette_[i].testo);
        }
    }
    if (cursore_) {
        // In the chart's ink, whatever its ground.
        p->setPen(QPen(grafico_->titleBrush().color(), 1, Qt::DashLine));
        const double xc = x(*cursore_);
        p->drawLine(QPointF(xc, area.top()), QPointF(xc, area.bottom()));
    }
    p->restore();
}

} // namespace grafici
