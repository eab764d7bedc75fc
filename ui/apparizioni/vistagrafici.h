// The charts in the apparitions window: the three charts of grafici/ in a view that
// follows the mouse and the keyboard (a cursor at a date; a click or Enter chooses it)
// and, for ranges longer than a year, a scroll bar that moves the dates in view.
#pragma once

#include "grafici/tavola.h"

#include <QGraphicsView>
#include <QScrollBar>
#include <QWidget>

#include <memory>

namespace ui {

class VistaGrafici : public QWidget {
    Q_OBJECT
  public:
    // At most this many dates are in view at once; longer ranges scroll.
    static constexpr int GIORNI_IN_VISTA = 366;

    explicit VistaGrafici(QWidget* genitore = nullptr);

    // Replaces the charts with the data's, all at once; the first dates in view.
    void Mostra(std::shared_ptr<const grafici::DatiApparizioni> dati);

    // Brings an apparition's dates into view, centred when they fit, and marks them.
    void MostraApparizione(const cielo::Apparizione& apparizione);

    // The cursor: where the mouse or the arrow keys left it.
    std::optional<QDate> Cursore() const { return cursore_; }
    // Moves the cursor to a date of the range, scrolling it into view; tells DataSotto.
    void PortaCursore(QDate data);

    grafici::Tavola* Tavola() const { return tavola_; }
    QGraphicsView* Vista() const { return vista_; }
    QScrollBar* Barra() const { return barra_; }

  signals:
    void DataSotto(QDate data);  // the cursor moved to a date
    void DataScelta(QDate data); // a date was clicked, or Enter pressed on the cursor

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void Scorri(int primo);
    void Adatta();
    bool Tasto(int tasto);

    std::shared_ptr<const grafici::DatiApparizioni> dati_;
    QGraphicsView* vista_;
    QScrollBar* barra_;
    grafici::Tavola* tavola_;
    std::optional<QDate> cursore_;
    int inVista_ = 0;
};

} // namespace ui
