// Makers of the window's controls, each placed at its pixel geometry, named, with an
// Italian accessible name.
#pragma once

#include "disegno/caratteri.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>

namespace ui {

// A caption in the given text colour, aligned to its top-left corner.
QLabel* NuovaEtichetta(QWidget* finestra, const QString& nome, const QString& testo, QRect riquadro,
                       QColor colore, const QString& accessibile);

// A push button that is never the window's default button.
QPushButton* NuovoBottone(QWidget* finestra, const QString& nome, const QString& testo,
                          QRect riquadro, const QString& accessibile);

// An empty single-line text box.
QLineEdit* NuovaCasella(QWidget* finestra, const QString& nome, QRect riquadro,
                        const QString& accessibile);

// An editable drop-down box with its list and initial text. It takes any typed text as it
// stands: no completion, and Enter adds nothing to the list.
QComboBox* NuovaTendina(QWidget* finestra, const QString& nome, QRect riquadro,
                        const QStringList& lista, const QString& iniziale,
                        const QString& accessibile);

// The texts of the whole numbers da, da + passo, ... up to a, without leading zeros.
QStringList Numeri(int da, int a, int passo = 1);

} // namespace ui
