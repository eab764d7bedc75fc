// What the apparitions charts share with the rest of the program: the planets' colours
// and names as in the main window, Italian dates, and the place of a date on the charts'
// date axis.
#pragma once

#include "cielo/coordinate.h"
#include "cielo/corpi.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QString>

namespace grafici {

// Mercury red and Venus purple, the colours of the main window's panels.
QColor Colore(cielo::Pianeta pianeta);
// "Mercurio" or "Venere".
QString NomePianeta(cielo::Pianeta pianeta);

// The Italian locale of the charts' dates and numbers.
QLocale Italiano();

// Given: a place. Returns: its latitude and longitude to the hundredth of a degree with
//        their hemispheres: "41,90° N, 12,48° E" (O for west).
QString Coordinate(const cielo::Luogo& luogo);

// Ascissa
// Given: a local date. Returns: its place on the date axis, milliseconds since 1970: its
//        noon in the process's time zone, the zone in which Qt Charts writes the axis's
//        dates, so that each label names the date of the records it stands under.
double Ascissa(QDate data);

// Given: a place on the date axis. Returns: the date whose noon is nearest.
QDate DataDellAscissa(double ascissa);

} // namespace grafici
