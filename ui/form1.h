// Form1, the program's only window: the Mercury panel, the Venus panel and the column of
// the date and time entry with the general commands; its event procedures and the two
// planet procedures that compute, write and draw a panel.
#pragma once

#include "astro/calendario.h"
#include "astro/pannello.h"
#include "astro/passo.h"
#include "astro/pianeta.h"
#include "disegno/disegnopianeta.h"
#include "search/ricerca.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace ui {

class RiquadroImmagine;

class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(QWidget* genitore = nullptr);

    // The elongations, degrees, unrounded, handed back by the latest computation of each
    // planet; 0 before the first.
    double ElongMercurio() const { return elongMercurio_; }
    double ElongVenere() const { return elongVenere_; }

  public slots:
    // The start-up: what Oggi does. Runs once, when the window is about to be first shown.
    void Form_Load();
    // Both planets from the boxes as they stand; the boxes are not touched.
    void Calcola_Click();
    // Today's date from the system clock into Giorno, Mese and Anno, then both planets.
    void Oggi_Click();
    // Closes the window, which ends the program.
    void Chiudi_Click();
    // The steps: -60, +60, -1, +1 minutes, +1 and -1 day.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    // The searches: next greatest elongation and next conjunction of Mercury, of Venus.
    void MaxElong1_Click();
    void Cong1_Click();
    void MaxElong2_Click();
    void Cong2_Click();

  protected:
    // Tells the user, in a message box titled "Errore", why a command stopped.
    virtual void MostraErrore(const QString& messaggio);
    // Runs a command as every button does: whatever stops it, an error of the computation,
    // a text that is no number or a fault of the program, ends in MostraErrore.
    void Esegui(const std::function<void()>& comando);

    void showEvent(QShowEvent* evento) override;

  private:
    // The controls of one planet's panel and what sets the planet apart.
    struct Pannello {
        const astro::ElementiPianeta* elementi;
        disegno::Pianeta pianeta;
        int ultimoIndice;
        double* elongazione; // ElongMercurio or ElongVenere
        RiquadroImmagine* figura;
        QLineEdit* diametro;
        QLineEdit* fase;
        QLineEdit* elongazioneTesto;
        QLineEdit* visibilita;
    };

    // One planet computed for a moment, with its panel texts; nothing written yet.
    struct Osservazione {
        astro::OsservazionePianeta o;
        astro::TestiPannello testi;
    };

    void CreaControlli();
    void OrdinaFuoco(const std::vector<std::pair<int, QWidget*>>& ordine);
    Pannello CreaPannello(const astro::ElementiPianeta& elementi, disegno::Pianeta pianeta, int x,
                          int ultimoIndice, double* elongazione, QColor colore,
                          std::vector<std::pair<int, QWidget*>>& ordine);

    // The planet procedures, given the planet computed for the moment in the boxes: write
    // its panel, draw its disc and hand the elongation back through the argument.
    void Mercurio(const Osservazione& osservazione, double& elongazione);
    void Venere(const Osservazione& osservazione, double& elongazione);

    std::string Separatore() const;
    astro::DataOra Caselle() const;
    void ScriviCaselle(const astro::DataOra& data);
    Osservazione Osserva(const astro::ElementiPianeta& elementi, const astro::DataOra& data) const;
    void Mostra(const Pannello& pannello, const Osservazione& osservazione, double& elongazione);

    // Computes both planets, Mercury first, for the moment given; only if both succeed
    // writes the boxes that change and both panels.
    void CalcolaEntrambi(const astro::DataOra& data);
    void Passo(const astro::Modifica& modifica);
    void Cerca(Pannello& pannello, ricerca::Evento evento);
    // The search's repaint at once: the picture box, the four text boxes, Giorno, Mese, Anno.
    void RidipingiGiorno(const Pannello& pannello);

    // Runs a command; an error of any kind stops it and is returned as the message for the
    // user.
    std::optional<QString> Prova(const std::function<void()>& comando);

    double elongMercurio_ = 0;
    double elongVenere_ = 0;
    bool caricato_ = false;

    QComboBox* Giorno_ = nullptr;
    QComboBox* Mese_ = nullptr;
    QComboBox* Anno_ = nullptr;
    QComboBox* Ore_ = nullptr;
    QComboBox* Minuti_ = nullptr;
    Pannello mercurio_{};
    Pannello venere_{};
};

} // namespace ui
