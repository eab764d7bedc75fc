// The apparitions window's "Dove guardare" page: the horizon picture (grafici/doveguardare.h)
// of the chosen day's evening or morning, drawn to the page's size, with a slider through
// the twilight (from sunset to the end of nautical twilight, or in the morning from its
// start to sunrise) and its export to PNG or SVG.
#pragma once

#include "cielo/arco_crepuscolo.h"
#include "grafici/crepuscolo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <optional>

namespace ui {

// The picture itself, filling the widget; a message in its place when there is no sky.
class DisegnoDoveGuardare : public QWidget {
    Q_OBJECT
  public:
    explicit DisegnoDoveGuardare(QWidget* genitore = nullptr);
    // Given: the sky to draw, or none and the message to show instead.
    void Imposta(const std::optional<grafici::CieloDelCrepuscolo>& cielo, const QString& messaggio);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::optional<grafici::CieloDelCrepuscolo> cielo_;
    QString messaggio_;
};

class VistaDoveGuardare : public QWidget {
    Q_OBJECT
  public:
    explicit VistaDoveGuardare(QWidget* genitore = nullptr);

    // Mostra
    // Given: the place, a local date and its record.
    // Shows the sky at that date's twilight of the chosen kind (evening or morning), or
    // why there is none (no civil twilight that day, a moment beyond the precise positions);
    // the slider runs through that evening's or morning's twilight (cielo::ArcoDellaSera,
    // ArcoDelMattino), a minute a step, ten a page, and starts at the end (or start) of
    // civil twilight, or at the Sun's lowest point where civil twilight never ends.
    void Mostra(const luogo::LuogoNominato& luogo, QDate data, const cielo::GiornoCielo& giorno);
    // Given: evening or morning. Turns the page to it (as the kind's list does).
    void ImpostaCrepuscolo(grafici::Crepuscolo quale);
    // Back to the hint: no day chosen.
    void Svuota();

    // What is drawn now, if anything.
    const std::optional<grafici::CieloDelCrepuscolo>& Cielo() const { return cielo_; }

    // Given: a file name ending in .png or .svg. Writes the picture shown.
    // Returns: an empty text, or the reason in Italian.
    QString Esporta(const QString& file) const;

  private:
    void Ridisegna();
    // Draws the sky at the slider's moment.
    void AlCursore();
    void ChiediFile();

    QComboBox* quale_;
    QSlider* cursore_;
    QLabel* ora_;
    QPushButton* esporta_;
    DisegnoDoveGuardare* disegno_;
    std::optional<luogo::LuogoNominato> luogo_;
    QDate data_;
    std::optional<cielo::GiornoCielo> giorno_;
    std::optional<cielo::Arco> arco_;  // the slider's stretch, Julian Days (UT)
    std::optional<double> crepuscolo_; // the civil twilight's moment (or the Sun's lowest)
    std::optional<grafici::CieloDelCrepuscolo> cielo_;
};

} // namespace ui
