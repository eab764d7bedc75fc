#include "ui/form1.h"

#include "astro/errore.h"
#include "astro/procedura.h"
#include "ui/controlli.h"
#include "ui/linea.h"
#include "ui/riquadroimmagine.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace ui {

namespace {

const QColor ROSSO(255, 0, 0);
const QColor VIOLA(192, 0, 192);
const QColor BLU(0, 0, 255);
const QColor BIANCO(255, 255, 255);

constexpr QSize AREA_CLIENTE(632, 453);

QString DaStd(const std::string& testo) {
    return QString::fromStdString(testo);
}
std::string AStd(const QString& testo) {
    return testo.toStdString();
}

// The message of a command stopped by a fault of the program itself.
const QString MESSAGGIO_IMPREVISTO = "Errore imprevisto: il comando si è interrotto.";

// The box as the messages name it.
QString NomeCasella(std::string astro::DataOra::*casella) {
    using astro::DataOra;
    for (const auto& [c, nome] :
         {std::pair{&DataOra::giorno, "Giorno"}, std::pair{&DataOra::mese, "Mese"},
          std::pair{&DataOra::anno, "Anno"}, std::pair{&DataOra::ore, "Ore"},
          std::pair{&DataOra::minuti, "Minuti"}}) {
        if (c == casella) {
            return nome;
        }
    }
    return {};
}

// A box whose text a step could not read as a number, in the user's words: the box's
// name, and its text quoted.
QString MessaggioTesto(const astro::ErroreTesto& e) {
    const QString casella = "Il testo di " + NomeCasella(e.casella);
    if (e.testo.empty()) {
        return casella + " è vuoto: serve un numero.";
    }
    return casella + ", «" + DaStd(e.testo) + "», non è un numero.";
}

// The system clock's date as ten characters: month, day, year, joined by hyphens.
QString TestoDataSistema() {
    return QDate::currentDate().toString("MM-dd-yyyy");
}

} // namespace

Form1::Form1(QWidget* genitore)
    : QWidget(genitore, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint) {
    setObjectName("Form1");
    setWindowTitle("Pianeti Interni");
    setAccessibleName("Pianeti Interni: Mercurio e Venere");
    setFont(disegno::CarattereFinestra());
    setFixedSize(AREA_CLIENTE);
    CreaControlli();
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, AREA_CLIENTE,
                                        schermo->availableGeometry()));
    }
}

Form1::Pannello Form1::CreaPannello(const astro::ElementiPianeta& elementi,
                                    disegno::Pianeta pianeta, int x, int ultimoIndice,
                                    double* elongazione, QColor colore,
                                    std::vector<std::pair<int, QWidget*>>& ordine) {
    const bool m = pianeta == disegno::Pianeta::Mercurio;
    const QString di = m ? " di Mercurio" : " di Venere";
    const QString n = m ? "1" : "2";
    auto etichetta = [&](const char* nome, const QString& testo, QRect r, const QString& acc) {
        NuovaEtichetta(this, nome, testo, r, colore, acc);
    };
    Pannello p{&elementi, pianeta, ultimoIndice, elongazione, nullptr,
               nullptr,   nullptr, nullptr,      nullptr};

    auto* nome = NuovaEtichetta(this, m ? "Label1" : "Label10", m ? "Mercurio" : "Venere",
                                m ? QRect(88, 16, 81, 25) : QRect(344, 16, 73, 25), colore,
                                m ? "Mercurio" : "Venere");
    nome->setFont(disegno::CarattereNomi());
    p.figura = new RiquadroImmagine(disegno::SuperficieFigura(), this);
    p.figura->setObjectName("Picture" + n);
    p.figura->setGeometry(QRect(QPoint(x - 8, 48), disegno::LATO_FIGURA));
    p.figura->setAccessibleName("Disco" + di);

    etichetta(m ? "Label2" : "Label6", m ? "Diameto angolare (\")" : "Diametro angolare (\")",
              QRect(x - 8, 272, 105, 17), "Diametro angolare, secondi d'arco");
    etichetta(m ? "Label3" : "Label7", "Fase",
              m ? QRect(176, 272, 25, 17) : QRect(424, 272, 33, 17), "Fase");
    etichetta(m ? "Label4" : "Label8", "Elongazione (°)", QRect(x, 328, 73, 17),
              "Elongazione, gradi");
    etichetta(m ? "Label5" : "Label9", "Visibilità", QRect(x + 128, 328, 41, 17), "Visibilità");

    p.diametro = NuovaCasella(this, "Diametro" + n, QRect(x, 288, 73, 25),
                              "Diametro angolare" + di + ", secondi d'arco");
    p.fase = NuovaCasella(this, "Fase" + n, QRect(x + 112, 288, 73, 25), "Fase" + di);
    p.elongazioneTesto = NuovaCasella(this, "Elongazione" + n, QRect(x, 344, 73, 25),
                                      "Elongazione" + di + ", gradi");
    p.visibilita =
        NuovaCasella(this, "Visibilità" + n, QRect(x + 112, 344, 73, 25), "Visibilità" + di);
    auto* massima = NuovoBottone(this, "MaxElong" + n, "Ricerca M.E.", QRect(x, 400, 73, 25),
                                 "Ricerca della prossima massima elongazione" + di);
    auto* congiunzione = NuovoBottone(this, "Cong" + n, "Ricerca Con.", QRect(x + 112, 400, 73, 25),
                                      "Ricerca della prossima congiunzione" + di);
    connect(massima, &QPushButton::clicked, this,
            m ? &Form1::MaxElong1_Click : &Form1::MaxElong2_Click);
    connect(congiunzione, &QPushButton::clicked, this,
            m ? &Form1::Cong1_Click : &Form1::Cong2_Click);

    ordine.insert(ordine.end(), {{m ? 0 : 1, p.figura},
                                 {m ? 9 : 13, p.diametro},
                                 {m ? 10 : 14, p.fase},
                                 {m ? 11 : 16, p.elongazioneTesto},
                                 {m ? 12 : 15, p.visibilita},
                                 {m ? 17 : 19, massima},
                                 {m ? 18 : 20, congiunzione}});
    return p;
}

void Form1::CreaControlli() {
    std::vector<std::pair<int, QWidget*>> ordine;
    mercurio_ = CreaPannello(astro::MERCURIO, disegno::Pianeta::Mercurio, 40,
                             ricerca::ULTIMO_INDICE_MERCURIO, &elongMercurio_, ROSSO, ordine);
    venere_ = CreaPannello(astro::VENERE, disegno::Pianeta::Venere, 288,
                           ricerca::ULTIMO_INDICE_VENERE, &elongVenere_, VIOLA, ordine);

    NuovaEtichetta(this, "Label11", "Giorno", QRect(552, 40, 41, 17), BLU, "Giorno");
    NuovaEtichetta(this, "Label12", "Mese", QRect(552, 88, 33, 17), BLU, "Mese");
    NuovaEtichetta(this, "Label13", "Anno", QRect(552, 136, 33, 17), BLU, "Anno");
    NuovaEtichetta(this, "Label14", "TU (hh.mm)", QRect(536, 184, 65, 17), BLU,
                   "Tempo universale, ore e minuti");
    Giorno_ = NuovaTendina(this, "Giorno", QRect(528, 56, 81, 21), Numeri(1, 31), "",
                           "Giorno, tempo universale");
    Mese_ = NuovaTendina(this, "Mese", QRect(528, 104, 81, 21), Numeri(1, 12), "", "Mese");
    Anno_ = NuovaTendina(this, "Anno", QRect(528, 152, 81, 21), Numeri(2000, 2010), "", "Anno");
    Ore_ = NuovaTendina(this, "Ore", QRect(520, 200, 41, 21), Numeri(0, 23), "12",
                        "Ore, tempo universale");
    Minuti_ = NuovaTendina(this, "Minuti", QRect(576, 200, 41, 21), Numeri(0, 55, 5), "0",
                           "Minuti, tempo universale");
    ordine.insert(ordine.end(), {{2, Giorno_}, {3, Mese_}, {4, Anno_}, {5, Ore_}, {37, Minuti_}});

    struct Comando {
        const char* nome;
        const char* testo;
        QRect riquadro;
        int tab;
        void (Form1::*procedura)();
        const char* accessibile;
    };
    const Comando comandi[] = {
        {"Command5", "+1g", {528, 240, 33, 25}, 40, &Form1::Command5_Click, "Avanti di un giorno"},
        {"Command6",
         "-1g",
         {576, 240, 33, 25},
         41,
         &Form1::Command6_Click,
         "Indietro di un giorno"},
        {"Command2", "+60", {528, 272, 33, 25}, 36, &Form1::Command2_Click, "Avanti di un'ora"},
        {"Command1", "-60", {576, 272, 33, 25}, 35, &Form1::Command1_Click, "Indietro di un'ora"},
        {"Command4", "+1", {528, 304, 33, 25}, 39, &Form1::Command4_Click, "Avanti di un minuto"},
        {"Command3", "-1", {576, 304, 33, 25}, 38, &Form1::Command3_Click, "Indietro di un minuto"},
        {"Calcola", "Calcola", {528, 344, 81, 25}, 6, &Form1::Calcola_Click, "Calcola"},
        {"Oggi", "Oggi", {528, 376, 81, 25}, 7, &Form1::Oggi_Click, "Calcola per la data di oggi"},
        {"Chiudi", "Chiudi", {528, 408, 81, 25}, 8, &Form1::Chiudi_Click, "Chiudi il programma"},
    };
    for (const Comando& c : comandi) {
        auto* b = NuovoBottone(this, c.nome, c.testo, c.riquadro, c.accessibile);
        connect(b, &QPushButton::clicked, this, c.procedura);
        ordine.emplace_back(c.tab, b);
    }

    auto* linea1 = new Linea({256, 0}, {256, 456}, 2, BIANCO, this);
    linea1->setObjectName("Line1");
    linea1->setAccessibleName("Divisione tra Mercurio e Venere");
    auto* linea2 = new Linea({504, 448}, {504, 0}, 2, std::nullopt, this);
    linea2->setObjectName("Line2");
    linea2->setAccessibleName("Divisione tra Venere e la data");

    OrdinaFuoco(ordine);
}

void Form1::OrdinaFuoco(const std::vector<std::pair<int, QWidget*>>& ordine) {
    auto ordinato = ordine;
    std::sort(ordinato.begin(), ordinato.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < ordinato.size(); ++i) {
        setTabOrder(ordinato[i - 1].second, ordinato[i].second);
    }
}

void Form1::showEvent(QShowEvent* evento) {
    if (!caricato_) {
        caricato_ = true;
        Form_Load();
    }
    QWidget::showEvent(evento);
}

// ---- The events -------------------------------------------------------------------------

void Form1::Form_Load() {
    Oggi_Click();
}

void Form1::Calcola_Click() {
    Esegui([this] { CalcolaEntrambi(Caselle()); });
}

void Form1::Oggi_Click() {
    Esegui([this] {
        const QString oggi = TestoDataSistema();
        astro::DataOra data = Caselle();
        data.mese = AStd(oggi.left(2));
        data.anno = AStd(oggi.mid(6, 4));
        data.giorno = AStd(oggi.mid(3, 2));
        CalcolaEntrambi(data);
    });
}

void Form1::Chiudi_Click() {
    close();
}

void Form1::Command1_Click() {
    Passo(astro::ORA_INDIETRO);
}
void Form1::Command2_Click() {
    Passo(astro::ORA_AVANTI);
}
void Form1::Command3_Click() {
    Passo(astro::MINUTO_INDIETRO);
}
void Form1::Command4_Click() {
    Passo(astro::MINUTO_AVANTI);
}
void Form1::Command5_Click() {
    Passo(astro::GIORNO_AVANTI);
}
void Form1::Command6_Click() {
    Passo(astro::GIORNO_INDIETRO);
}

void Form1::MaxElong1_Click() {
    Cerca(mercurio_, ricerca::Evento::MassimaElongazione);
}
void Form1::Cong1_Click() {
    Cerca(mercurio_, ricerca::Evento::Congiunzione);
}
void Form1::MaxElong2_Click() {
    Cerca(venere_, ricerca::Evento::MassimaElongazione);
}
void Form1::Cong2_Click() {
    Cerca(venere_, ricerca::Evento::Congiunzione);
}

// ---- The procedures ---------------------------------------------------------------------

void Form1::Mercurio(const Osservazione& osservazione, double& elongazione) {
    Mostra(mercurio_, osservazione, elongazione);
}

void Form1::Venere(const Osservazione& osservazione, double& elongazione) {
    Mostra(venere_, osservazione, elongazione);
}

std::string Form1::Separatore() const {
    return AStd(QLocale().decimalPoint());
}

astro::DataOra Form1::Caselle() const {
    return {AStd(Giorno_->currentText()), AStd(Mese_->currentText()), AStd(Anno_->currentText()),
            AStd(Ore_->currentText()), AStd(Minuti_->currentText())};
}

void Form1::ScriviCaselle(const astro::DataOra& data) {
    auto scrivi = [](QComboBox* casella, const std::string& testo) {
        if (casella->currentText() != DaStd(testo)) {
            casella->setEditText(DaStd(testo));
        }
    };
    scrivi(Giorno_, data.giorno);
    scrivi(Mese_, data.mese);
    scrivi(Anno_, data.anno);
    scrivi(Ore_, data.ore);
    scrivi(Minuti_, data.minuti);
}

Form1::Osservazione Form1::Osserva(const astro::ElementiPianeta& elementi,
                                   const astro::DataOra& data) const {
    const auto o = astro::OsservaPianeta(elementi, astro::IstanteImmesso(data));
    return {o, astro::TestiDelPannello(o, Separatore())};
}

void Form1::Mostra(const Pannello& p, const Osservazione& oss, double& elongazione) {
    p.diametro->setText(DaStd(oss.testi.diametro));
    p.fase->setText(DaStd(oss.testi.fase));
    p.elongazioneTesto->setText(DaStd(oss.testi.elongazione));
    elongazione = oss.o.primo.psi;
    p.figura->Disegna(
        [pianeta = p.pianeta, o = oss.o, data = Caselle()](disegno::SuperficieDisegno& s) {
            disegno::DisegnaOsservazione(s, pianeta, o, data);
        });
    p.figura->setAccessibleDescription(disegno::DescrizioneOsservazione(p.pianeta, oss.o));
    p.visibilita->setText(DaStd(oss.testi.visibilita));
}

void Form1::CalcolaEntrambi(const astro::DataOra& data) {
    const Osservazione mercurio = Osserva(astro::MERCURIO, data);
    const Osservazione venere = Osserva(astro::VENERE, data);
    ScriviCaselle(data);
    Mercurio(mercurio, elongMercurio_);
    Venere(venere, elongVenere_);
}

void Form1::Passo(const astro::Modifica& modifica) {
    Esegui([&] { CalcolaEntrambi(astro::Passo(Caselle(), modifica, Separatore())); });
}

void Form1::Cerca(Pannello& p, ricerca::Evento evento) {
    setCursor(Qt::WaitCursor);
    const auto errore = Prova([&] {
        ricerca::CercaEvento(
            evento, p.ultimoIndice, Caselle(),
            [&](const astro::DataOra& data) {
                const Osservazione oss = Osserva(*p.elementi, data);
                ScriviCaselle(data);
                Mostra(p, oss, *p.elongazione);
                return oss.o.primo.psi;
            },
            [&] { RidipingiGiorno(p); });
    });
    setCursor(Qt::ArrowCursor);
    if (errore) {
        MostraErrore(*errore);
    }
}

void Form1::RidipingiGiorno(const Pannello& p) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.figura, p.diametro, p.fase, p.elongazioneTesto,
                                         p.visibilita, Giorno_, Mese_, Anno_}) {
        w->repaint();
    }
}

// ---- Errors -----------------------------------------------------------------------------

std::optional<QString> Form1::Prova(const std::function<void()>& comando) {
    try {
        comando();
    } catch (const astro::ErroreTesto& e) {
        return MessaggioTesto(e);
    } catch (const astro::ErroreCalcolo& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        // Anything else is a fault of the program, not of what was typed: the command
        // stops all the same, with a message, and the window goes on.
        return MESSAGGIO_IMPREVISTO;
    }
    return std::nullopt;
}

void Form1::Esegui(const std::function<void()>& comando) {
    if (const auto errore = Prova(comando)) {
        MostraErrore(*errore);
    }
}

void Form1::MostraErrore(const QString& messaggio) {
    QMessageBox::critical(this, "Errore", messaggio);
}

} // namespace ui
