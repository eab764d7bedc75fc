// The apparitions program's icon, drawn here: the main icon's dark disc with its grey
// edge, a horizon across its lower part, and Mercury's red and Venus's purple curves
// rising above it as on the altitude chart.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// One image of the icon, lato x lato pixels, on a transparent ground.
QPixmap ImmagineIconaApparizioni(int lato);

// The icon in 16, 24, 32, 48, 64, 128 and 256 pixels.
QIcon IconaApparizioni();

} // namespace ui
