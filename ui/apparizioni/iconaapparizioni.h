// The apparitions program's icon, drawn here: the main icon's dark disc with its grey
// edge, a horizon across its lower part, and Mercury's red and Venus's purple curves
// rising above it as on the altitude chart.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// One image of the icon, lato x lato pixels, on a transparent ground.
QPixmap ImmagineIconaApparizioni(int lato);

// The icon in the sizes of IconaDa.
QIcon IconaApparizioni();

} // namespace ui
