// The series of the three apparitions charts, made from the data: the signed elongation
// with its greatest elongations and conjunctions, the altitude at civil twilight with the
// threshold and the apparitions shaded, and the magnitude. Each function replaces the
// chart's series with its own, attached to the chart's two axes, and sets the value axis
// to the range the chart needs (the chart's ticks round it).
#pragma once

#include "grafici/dati.h"
#include "grafici/sovrapposizione.h"

#include <QChart>
#include <QAbstractAxis>
#include <QValueAxis>

namespace grafici {

struct Assi {
    QAbstractAxis* date; // its values are grafici::Ascissa's
    QValueAxis* valori;
};

// Names of the series (their objectName), by which they can be found.
QString NomeSerie(const char* grandezza, cielo::Pianeta pianeta);

// Elongation east (+) and west (-) at local noon, degrees; a marker on each extreme, and
// its date written beside it on the overlay.
void SerieElongazione(QChart& grafico, const Assi& assi, const DatiApparizioni& dati,
                      Sovrapposizione& sovrapposizione);

// Altitude at the end of evening civil twilight (full line) and at the start of morning
// civil twilight (dashed), degrees, broken where there is no twilight. By the altitude's
// criterion, the threshold and each apparition shaded between it and its altitude; by
// visibility, only what can be seen: each evening's and morning's run of dates with a
// window through the instrument shaded from the horizon up to the best moment's altitude.
void SerieAltezza(QChart& grafico, const Assi& assi, const DatiApparizioni& dati);

// Within this elongation, degrees, the planet is lost in the Sun's glare.
inline constexpr double ELONGAZIONE_ABBAGLIATA = 10;
// The magnitude axis ends here at most (the faint end, at the bottom).
inline constexpr double MAGNITUDINE_FONDO = 4;

// Magnitude at local noon, the axis reversed: brighter up; within ELONGAZIONE_ABBAGLIATA
// of the Sun the line faint and dashed (same series name); a run fainter than the axis's
// end labelled at the end with its faintest value ("\u2193 +5,8"); Venus's greatest
// brilliancy marked and dated.
void SerieMagnitudine(QChart& grafico, const Assi& assi, const DatiApparizioni& dati,
                      Sovrapposizione& sovrapposizione);

} // namespace grafici
