// The day panel's eyepiece: Mercury's and Venus's discs as the eyepiece shows them at the
// moment each is drawn for (grafici/oculare.h), with the choice of view: the eye or
// binoculars, a telescope, a telescope with a star diagonal.
#pragma once

#include "cielo/coordinate.h"
#include "grafici/oculare.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimeZone>

#include <array>
#include <optional>

namespace ui {

// One field of the eyepiece: paints DisegnaCampoOculare over its whole square.
class CampoOculare : public QWidget {
    Q_OBJECT
  public:
    // The field's side, logical pixels.
    static constexpr int LATO = 170;

    explicit CampoOculare(QWidget* genitore = nullptr);
    // Given: the planet seen, or none (an empty black field), and the view.
    void Imposta(const std::optional<grafici::AstroVisto>& pianeta, grafici::Visione visione);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::optional<grafici::AstroVisto> pianeta_;
    grafici::Visione visione_ = grafici::Visione::Diritta;
};

class VistaOculare : public QGroupBox {
    Q_OBJECT
  public:
    explicit VistaOculare(QWidget* genitore = nullptr);

    // Mostra
    // Given: the place, its zone and, for Mercury and Venus (index by cielo::Pianeta), the
    //        moment each disc is drawn at (Julian Day, UT).
    // Shows each planet's disc as seen from the place at its moment, in the chosen view,
    // captioned with the local time, the phase, the diameter and where the bright limb
    // points; a moment beyond the precise positions' range leaves the field empty.
    void Mostra(const cielo::Luogo& luogo, const QTimeZone& fuso,
                const std::array<double, 2>& momenti);

    grafici::Visione Visione() const;

    // Given: a planet's record. Returns: its caption: "Venere alle 17:04: fase 45%,
    //        diametro 23,4″, lato illuminato in basso a destra" (the side as the chosen
    //        view shows it).
    static QString Didascalia(const QString& nome, const QString& ora,
                              const grafici::AstroVisto& pianeta, grafici::Visione visione);

  private:
    void Ridisegna();

    QComboBox* visione_;
    std::array<CampoOculare*, 2> campi_{};
    std::array<QLabel*, 2> didascalie_{};
    std::array<std::optional<grafici::AstroVisto>, 2> pianeti_{};
    std::array<QString, 2> ore_{};
};

} // namespace ui
