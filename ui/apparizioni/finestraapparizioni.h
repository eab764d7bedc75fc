// The apparitions window: from a place, over a range of dates, the three charts of
// Mercury and Venus, the table of their apparitions (as the eye or binoculars see them, or
// above a minimum altitude) and the panel of a chosen day. Every
// change recomputes off the window's thread; the charts, the table and the panel change
// together when the new figures are ready, never half.
#pragma once

#include "grafici/dati.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <atomic>
#include <memory>

namespace ui {

class CampoData;
class ModuloLuogo;
class ModelloApparizioni;
class PannelloGiorno;
class VistaDoveGuardare;
class VistaGrafici;

class FinestraApparizioni : public QMainWindow {
    Q_OBJECT
  public:
    // The range lengths offered, in months.
    static constexpr int DURATE[] = {6, 12, 24, 60};

    explicit FinestraApparizioni(QWidget* genitore = nullptr);
    ~FinestraApparizioni() override;

    // What the charts and the table show now; null before the first computation.
    std::shared_ptr<const grafici::DatiApparizioni> Dati() const { return dati_; }
    VistaGrafici* Vista() const { return vista_; }
    ModelloApparizioni* Modello() const { return modello_; }
    class ListaEventi* Eventi() const { return eventi_; }

  public slots:
    // Reads the place and the range; when the place is valid, computes in the background
    // and shows the result; when not, the errors are shown and nothing else changes.
    void Ricalcola();
    // The charts of the whole range into a .png or .svg file; the table into a CSV file.
    // Return: an empty text, or the reason in Italian.
    QString SalvaGrafico(const QString& file);
    QString EsportaTabella(const QString& file);
    // The "Eventi" list into an iCalendar file. Returns: an empty text, or the reason.
    QString EsportaEventi(const QString& file);

  signals:
    // New figures are shown (charts, table and panel at once).
    void Aggiornata();

  private:
    void CreaControlli();
    void CreaMenu();
    void LuogoIniziale();
    void Applica(std::shared_ptr<const grafici::DatiApparizioni> dati, qint64 millisecondi);
    // Moves the divider so that the apparitions table shows all its columns, as far as the
    // charts' least width allows, until the user moves it.
    void AllargaElenchi();
    void Scegli(QDate data);
    void ChiediGrafico();
    void ChiediTabella();
    void ChiediEventi();
    void Stato(const QString& testo);

    ModuloLuogo* luogo_ = nullptr;
    CampoData* inizio_ = nullptr;
    QComboBox* durata_ = nullptr;
    QComboBox* criterio_ = nullptr;  // "Visibilità" or "Altezza minima"
    QComboBox* strumento_ = nullptr; // the eye's instrument, for the visibility
    QDoubleSpinBox* altezza_ = nullptr;
    VistaGrafici* vista_ = nullptr;
    QLabel* cursore_ = nullptr;
    QSplitter* divisore_ = nullptr; // the charts | the lists
    bool divisoreSpostato_ = false; // by the user
    QTableView* tabella_ = nullptr;
    ModelloApparizioni* modello_ = nullptr;
    PannelloGiorno* pannello_ = nullptr;
    VistaDoveGuardare* doveGuardare_ = nullptr;
    class SchedaTransiti* transiti_ = nullptr; // the "Transiti" page
    class ListaEventi* eventi_ = nullptr;      // the "Eventi" page beside the table
    QTabWidget* elenchi_ = nullptr;            // the table's, the events' and the day's pages
    static constexpr int PAGINA_GIORNO = 2;
    QLabel* stato_ = nullptr;
    QTimer attesa_;

    std::shared_ptr<const grafici::DatiApparizioni> dati_;
    // The latest computation asked for, shared with the computations queued.
    std::shared_ptr<std::atomic<quint64>> generazione_ = std::make_shared<std::atomic<quint64>>(0);
    bool luogoModificato_ = false; // the user typed a place: remember it
};

} // namespace ui
