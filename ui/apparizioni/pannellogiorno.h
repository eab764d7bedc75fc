// The day panel of the apparitions window: for one local date, both planets' discs drawn
// by the main window's own picture-box drawing at that evening's end of civil twilight (or
// the morning's start, for a morning object), the local times of sunset, twilight and the
// planets' set and rise, and each planet's altitude, azimuth, magnitude and phase.
#pragma once

#include "cielo/giorno.h"
#include "grafici/dati.h"

#include <QGroupBox>
#include <QLabel>

#include <array>

namespace ui {

class RiquadroImmagine;
class VistaOculare;

class PannelloGiorno : public QGroupBox {
    Q_OBJECT
  public:
    explicit PannelloGiorno(QWidget* genitore = nullptr);

    // Given: the data and one of its record indices. Shows that date.
    void Mostra(const grafici::DatiApparizioni& dati, std::size_t indice);
    // Back to the hint, nothing shown.
    void Svuota();

    // Riassunto
    // Given: a record. Returns: one line of its figures for the charts' cursor: the date,
    //        then for each planet its elongation, altitude at the end and at the start of
    //        civil twilight and magnitude.
    static QString Riassunto(const cielo::GiornoCielo& giorno);

    // The moment (Julian Day, UT, to the whole minute) a planet's disc is drawn at: the end
    // of evening civil twilight for an evening object (elongation east), the start of
    // morning civil twilight for a morning one; local noon when that twilight is absent.
    static double MomentoDelDisco(const cielo::GiornoCielo& giorno, cielo::Pianeta pianeta);

  private:
    QLabel* suggerimento_;
    QWidget* contenuto_;
    std::array<RiquadroImmagine*, 2> dischi_{};
    std::array<QLabel*, 2> didascalie_{};
    QLabel* tabella_;
    VistaOculare* oculare_;
};

} // namespace ui
