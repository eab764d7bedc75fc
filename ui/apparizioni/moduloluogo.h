// The place form of the apparitions window: name (free text), latitude, longitude and time
// zone, each number or zone with its error written beside it in Italian. It never changes
// what was typed.
#pragma once

#include "luogo/luogo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace ui {

class ModuloLuogo : public QGroupBox {
    Q_OBJECT
  public:
    explicit ModuloLuogo(QWidget* genitore = nullptr);

    // Writes the place into the four fields and clears the errors.
    void Imposta(const luogo::LuogoNominato& luogo);

    // Leggi
    // Returns: the place typed, when every field is valid; otherwise none, with each
    //          invalid field's reason written beside it (the others' cleared). A
    //          coordinate still as Imposta wrote it keeps its unrounded value.
    std::optional<luogo::LuogoNominato> Leggi();

    // A line under the fields, saying for example where the first place came from.
    void Nota(const QString& testo);

  signals:
    // The user changed a field.
    void Modificato();

  private:
    QLabel* Errore(const QString& nome);
    void MostraErrore(QWidget* campo, QLabel* etichetta, const QString& testo);

    QLineEdit* nome_;
    QLineEdit* latitudine_;
    QLineEdit* longitudine_;
    QComboBox* fuso_;
    QLabel* erroreLatitudine_;
    QLabel* erroreLongitudine_;
    QLabel* erroreFuso_;
    QLabel* nota_;
    luogo::LuogoNominato impostato_{}; // the place Imposta wrote, unrounded
};

} // namespace ui
