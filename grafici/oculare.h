// A planet's disc as the eyepiece shows it: its true phase and apparent diameter, the
// bright limb turned as it stands relative to the observer's zenith, in one of the three
// ways an instrument presents the sky: upright (the eye, binoculars), turned half round (a
// telescope) or mirrored (a telescope with a star diagonal).
#pragma once

#include "grafici/astrovisto.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <array>

namespace grafici {

enum class Visione {
    Diritta,   // zenith up, east and west as the eye sees them
    Capovolta, // the upright view turned 180 degrees: zenith down
    Speculare, // the upright view mirrored left to right: zenith up, east and west swapped
};

inline constexpr std::array<Visione, 3> VISIONI = {Visione::Diritta, Visione::Capovolta,
                                                   Visione::Speculare};

// The field drawn, arc-seconds across: room for Venus's largest disc (66").
inline constexpr double CAMPO_OCULARE = 72;

// Given: a view. Returns: its name for the user: "Occhio o binocolo (diritta)",
// "Telescopio (capovolta)", "Telescopio con diagonale (speculare)".
QString NomeVisione(Visione visione);

// Given: a view. Returns: how it stands on the sky, in words: "zenit in alto, est e ovest
// come in cielo", "zenit in basso, est e ovest scambiati", "zenit in alto, est e ovest
// scambiati".
QString OrientamentoVisione(Visione visione);

// TrasformazioneVisione
// Given: a view and the centre of the field (pixels).
// Returns: the map of the upright field onto that view: none; a half turn about the
//          centre; a reflection in the vertical line through the centre.
QTransform TrasformazioneVisione(Visione visione, QPointF centro);

// DisegnaCampoOculare
// Given: a painter, the square of the field (logical pixels), the planet seen (AstriVisti)
//        and the view.
// Draws: under TrasformazioneVisione, a black round field CAMPO_OCULARE arc-seconds across,
//        the disc at its diameter with its lit part (grafici/disco.h, the bright limb at
//        pianeta.lembo from the zenith) and a grey triangle on the field's edge towards the
//        zenith. No text: what is drawn is the same picture turned or mirrored.
void DisegnaCampoOculare(QPainter& pittore, const QRectF& campo, const AstroVisto& pianeta,
                         Visione visione);

} // namespace grafici
