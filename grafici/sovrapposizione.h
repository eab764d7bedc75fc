// What a chart draws over its series: the band of the dates of a chosen apparition, the
// cursor at a date, and the dated labels of the events; all placed by the chart's own
// mapping of values to positions when painted, so they follow every resize and scroll.
#pragma once

#include "grafici/etichette.h"

#include <QChart>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace grafici {

class Sovrapposizione : public QGraphicsItem {
  public:
    // A text beside a point of the chart: above it, or below.
    struct Etichetta {
        QPointF valore; // date axis place, value axis value
        QString testo;
        QColor colore;
        bool sotto;
    };

    // Given: the chart it belongs to, as a child item.
    explicit Sovrapposizione(QChart* grafico);

    // Given: the labels in order of importance: where they crowd, the later give way.
    void Etichette(std::vector<Etichetta> etichette);
    const std::vector<Etichetta>& Elenco() const { return etichette_; }
    // The rectangle each label of Elenco is drawn in now (chart coordinates), or none for
    // a label left out: none overlaps another or leaves the plot area.
    std::vector<std::optional<QRectF>> Riquadri() const;
    // The chart's curves and markers as drawn now (chart coordinates): what no label covers.
    grafici::Ostacoli Ostacoli() const;
    // Given: a place on the date axis, or none to hide the cursor.
    void Cursore(std::optional<double> ascissa);
    // Given: the first and last places on the date axis and the colour, or none.
    void Fascia(std::optional<std::pair<double, double>> ascisse, QColor colore = QColor());

    QRectF boundingRect() const override;
    void paint(QPainter* pittore, const QStyleOptionGraphicsItem* opzione,
               QWidget* widget) override;

  private:
    QChart* grafico_;
    QFont carattere_; // the labels' font
    std::vector<Etichetta> etichette_;
    std::optional<double> cursore_;
    std::optional<std::pair<double, double>> fascia_;
    QColor coloreFascia_;
};

} // namespace grafici
