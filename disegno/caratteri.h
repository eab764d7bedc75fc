// The window's two fonts, shared by its controls and the picture boxes' captions.
#pragma once

#include <QFont>

namespace disegno {

// The window's small sans-serif, sized in pixels so that every caption fits its control
// on any screen: the geometry is in pixels too.
QFont CarattereFinestra();

// The planet names' font: 13.5 points of a 96 dots-an-inch screen, 18 pixels.
QFont CarattereNomi();

} // namespace disegno
