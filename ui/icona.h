// The program's icon, drawn here: a dark disc with a thin crescent lit on its right in
// yellow and white, the unlit edge traced in grey.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// One image of the icon, lato x lato pixels, on a transparent ground.
QPixmap ImmagineIcona(int lato);

// Given: the drawing of an icon at a side in pixels.
// Returns: the icon in 16, 24, 32, 48, 64, 128 and 256 pixels.
QIcon IconaDa(QPixmap (*immagine)(int lato));

// The program's icon, IconaDa(ImmagineIcona).
QIcon IconaProgramma();

} // namespace ui
