// Shared by the window's test suites: a Form1 whose error box is recorded instead of shown,
// and helpers that read and write its controls by name and click its buttons.
#pragma once

#include "ui/form1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <memory>

// Form1 with the message box replaced by a list of the messages, so a test never blocks;
// Esegui, the runner of every command, open to a test's own commands.
class Form1Prova : public ui::Form1 {
  public:
    QStringList errori;
    using ui::Form1::Esegui;

  protected:
    void MostraErrore(const QString& messaggio) override { errori << messaggio; }
};

// A window shown on the offscreen screen: its start-up has run.
inline std::unique_ptr<Form1Prova> ApriFinestra() {
    auto f = std::make_unique<Form1Prova>();
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get())) {
        qFatal("la finestra non si apre");
    }
    return f;
}

template <typename T> T* Controllo(QWidget& finestra, const QString& nome) {
    T* c = finestra.findChild<T*>(nome);
    if (c == nullptr) {
        qFatal("controllo mancante: %s", qPrintable(nome));
    }
    return c;
}

inline const QStringList CASELLE_DATA{"Giorno", "Mese", "Anno", "Ore", "Minuti"};

// The five date and time texts.
inline QStringList Data(QWidget& f) {
    QStringList t;
    for (const QString& nome : CASELLE_DATA) {
        t << Controllo<QComboBox>(f, nome)->currentText();
    }
    return t;
}

// Types the five texts into the date and time boxes, computing nothing.
inline void ImpostaData(QWidget& f, const QStringList& testi) {
    for (int i = 0; i < CASELLE_DATA.size(); ++i) {
        Controllo<QComboBox>(f, CASELLE_DATA[i])->setEditText(testi[i]);
    }
}

// The four texts of a panel: 1 Mercury, 2 Venus.
inline QStringList Pannello(QWidget& f, int n) {
    QStringList t;
    for (const char* nome : {"Diametro", "Fase", "Elongazione", "Visibilità"}) {
        t << Controllo<QLineEdit>(f, nome + QString::number(n))->text();
    }
    return t;
}

// What a picture box shows: 1 Mercury, 2 Venus.
inline QImage Figura(QWidget& f, int n) {
    return Controllo<QWidget>(f, "Picture" + QString::number(n))->grab().toImage();
}

// A real click on the named button.
inline void Clic(QWidget& f, const QString& bottone) {
    QTest::mouseClick(Controllo<QPushButton>(f, bottone), Qt::LeftButton);
}
