// The day panel of the apparitions window: for one local date, first a sentence per planet
// saying when it can be seen with the naked eye and binoculars; the Sun's times; each
// planet's disc at the eyepiece, from the precise positions, at that evening's end of civil
// twilight (or the morning's start, for a morning object); then a column per planet with
// aligned rows: its set and rise; its altitude and azimuth, with the compass direction, at
// both twilights; its magnitude, phase, apparent diameter, elongation and constellation at
// local noon.
#pragma once

#include "cielo/giorno.h"
#include "grafici/dati.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <array>

namespace ui {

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

    // The rows of the panel: the Sun's, one value across both columns, then the planets',
    // one value per planet. Each value is a label named after its row and body
    // ("TramontoSole", "AzimutSeraMercurio").
    enum Riga {
        InizioCrepuscolo,
        Alba,
        TramontoSole,
        FineCrepuscolo,
        Tramonto,
        Sorgere,
        AltezzaSera,
        AzimutSera,
        AltezzaMattina,
        AzimutMattina,
        Magnitudine,
        Fase,
        Diametro,
        Elongazione,
        Costellazione,
        Righe
    };

  private:
    // Adds a row's title and value labels at the grid's next row.
    void AggiungiRiga(Riga riga);

    QLabel* suggerimento_;
    QWidget* contenuto_;
    QGridLayout* griglia_;
    std::array<std::array<QLabel*, 2>, Righe> valori_{}; // the Sun's rows use the first
    std::array<QLabel*, 2> frasi_{}; // by planet: when it can be seen
    QLabel* ore_;
    VistaOculare* oculare_;
};

} // namespace ui
