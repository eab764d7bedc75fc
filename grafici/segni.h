// The almanac's events marked on the charts: on the elongation chart a symbol for each kind
// (stations, dichotomy, perihelion and aphelion, Mercury with Venus, the Moon's
// conjunctions and occultations, transits), the rarest dated; on the magnitude chart
// Venus's greatest brilliancy, dated. Each kind has its line in the chart's legend, drawn
// in grey: the symbol's colour is its planet's.
#pragma once

#include "grafici/dati.h"
#include "grafici/serie.h"
#include "grafici/sovrapposizione.h"

#include <QScatterSeries>

#include <vector>

namespace grafici {

// The name (objectName) of the markers of a kind of event for a planet: "evento_" and the
// kind's key, then the planet: "evento_luna_venere".
QString NomeSegni(const char* chiave, cielo::Pianeta pianeta);

// Given: the elongation chart, its axes and the data. Adds the markers of the data's
//        almanac and appends the dated labels to those given.
void SegniElongazione(QChart& grafico, const Assi& assi, const DatiApparizioni& dati,
                      std::vector<Sovrapposizione::Etichetta>& etichette);

// The same on the magnitude chart: the greatest brilliancy.
void SegniMagnitudine(QChart& grafico, const Assi& assi, const DatiApparizioni& dati,
                      std::vector<Sovrapposizione::Etichetta>& etichette);

// VoceLegenda
// Given: a chart, its axes, a kind's name, symbol and size (pixels).
// Adds the kind's line to the legend: an empty series with the symbol in grey (the
// markers themselves take their planet's colour and stay out of the legend).
void VoceLegenda(QChart& grafico, const Assi& assi, const QString& nome,
                 QScatterSeries::MarkerShape forma, double lato);

} // namespace grafici
