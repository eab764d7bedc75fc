// The apparitions window's "Transiti" page: the transits of Mercury and Venus over a chosen
// span of years (the next hundred at first) seen from the window's place, the picture of the
// selected one (grafici/transito.h) with its contacts, and their export to PNG, SVG and CSV.
// The search runs off the interface's thread.
#pragma once

#include "grafici/transito.h"
#include "luogo/luogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

#include <optional>
#include <vector>

namespace ui {

// The picture of one transit, filling the widget; a message in its place when none.
class DisegnoTransito : public QWidget {
    Q_OBJECT
  public:
    explicit DisegnoTransito(QWidget* genitore = nullptr);
    // Given: the data to draw (none: the message) and the view (true: telescope).
    void Imposta(const std::optional<grafici::DatiTransito>& dati, bool telescopio,
                 const QString& messaggio);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::optional<grafici::DatiTransito> dati_;
    bool telescopio_ = false;
    QString messaggio_;
};

class SchedaTransiti : public QWidget {
    Q_OBJECT
  public:
    explicit SchedaTransiti(QWidget* genitore = nullptr);

    // Given: the window's place. Searches the span again from there.
    void ImpostaLuogo(const luogo::LuogoNominato& luogo);

    // The transits listed now, in order of time.
    const std::vector<cielo::Transito>& Elenco() const { return transiti_; }
    // The selected transit's picture data, if any.
    const std::optional<grafici::DatiTransito>& Selezionato() const { return dati_; }

    // Given: a file name ending in .png or .svg. Writes the selected transit's picture.
    // Returns: an empty text, or the reason in Italian.
    QString EsportaImmagine(const QString& file) const;
    // Given: a file name. Writes the listed transits' contacts from the place as CSV, one
    // line a contact. Returns: an empty text, or the reason in Italian.
    QString EsportaCsv(const QString& file) const;

  signals:
    // The search of a span has ended and the list shows it.
    void Cercati();

  private:
    void Cerca();
    void Seleziona();
    void Contatti();

    QSpinBox* dal_;
    QSpinBox* anni_;
    QComboBox* pianeta_;
    QCheckBox* telescopio_;
    QTableWidget* elenco_;
    QTableWidget* contatti_;
    DisegnoTransito* disegno_;
    QLabel* stato_;
    QPushButton* immagine_;
    QPushButton* csv_;
    std::optional<luogo::LuogoNominato> luogo_;
    std::vector<cielo::Transito> transiti_;
    std::vector<cielo::TransitoDalLuogo> locali_; // from the place, one a listed transit
    std::optional<grafici::DatiTransito> dati_;
    quint64 generazione_ = 0;
};

} // namespace ui
