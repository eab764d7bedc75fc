// The three apparitions charts stacked over one date axis: elongation, altitude at civil
// twilight and magnitude, their plot areas lined up so that a date stands at one x on all
// three. One graphics widget, shown by the window and drawn offscreen for files alike.
#pragma once

#include "grafici/dati.h"
#include "grafici/sovrapposizione.h"
#include "grafici/stile.h"

#include <QChart>
#include <QCategoryAxis>
#include <QGraphicsWidget>
#include <QValueAxis>

#include <array>

namespace grafici {

class Tavola : public QGraphicsWidget {
  public:
    enum Quale { Elongazione, Altezza, Magnitudine };

    explicit Tavola(QGraphicsItem* genitore = nullptr);

    // Replaces what the three charts show with the data, all at once, and brings its whole
    // range into view. The cursor and the band are cleared.
    void Mostra(const DatiApparizioni& dati);

    // Given: the first and the last date in view (within the data's range or not).
    void Inquadra(QDate da, QDate a);
    QDate PrimaInquadrata() const { return da_; }
    QDate UltimaInquadrata() const { return a_; }

    // Given: a point in scene coordinates. Returns: the date under it when it lies in a
    // chart's plot area, whichever chart.
    std::optional<QDate> DataIn(QPointF puntoScena) const;

    // The dashed cursor at a date on the three charts, or none.
    void Cursore(std::optional<QDate> data);
    // The band of an apparition's dates on the three charts, in its planet's colour, or none.
    void Fascia(const std::optional<cielo::Apparizione>& apparizione);

    QChart* Grafico(Quale quale) const { return grafici_[quale]; }

    // The charts' ground, titles, legends, axes and grids in the page's colours. The charts
    // take their palette's at the start and at each change of it; a file's are set here.
    void Colora(const Carta& carta);

    // Lays the charts out now, their margins set so that the three plot areas share their
    // left and right edges: a date stands at one x on all. Runs on every resize and new
    // data; call it after resizing offscreen, where no event loop lays out.
    void Allinea();

  protected:
    void resizeEvent(QGraphicsSceneResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    void Tacche();
    void Passi();

    std::array<QChart*, 3> grafici_{};
    std::array<QCategoryAxis*, 3> date_{};
    std::array<QValueAxis*, 3> valori_{};
    std::array<Sovrapposizione*, 3> sovrapposizioni_{};
    std::array<std::pair<double, double>, 3> valoriGrezzi_{}; // the range each chart needs
    QDate da_, a_;
    bool allineando_ = false;
};

} // namespace grafici
