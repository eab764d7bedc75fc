// The save dialog of a picture the apparitions window writes, PNG or SVG.
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// ChiediFileDisegno
// Given: the dialog's parent, its title and the file name proposed ("apparizioni.png").
// Returns: the name chosen, ending in .png or .svg (the filter's ending added when the
//          name has neither); empty when the dialog was cancelled.
QString ChiediFileDisegno(QWidget* genitore, const QString& titolo, const QString& proposto);

} // namespace ui
