#include "ui/apparizioni/finestraapparizioni.h"

#include "astro/errore.h"
#include "esporta/formato_csv.h"
#include "esporta/visibilita.h"
#include "grafici/immagine.h"
#include "grafici/stile.h"
#include "scrittura/file.h"
#include "ui/apparizioni/campodata.h"
#include "ui/apparizioni/chiedidisegno.h"
#include "ui/apparizioni/listaeventi.h"
#include "ui/apparizioni/menuaiuto.h"
#include "ui/apparizioni/menuvisualizza.h"
#include "ui/apparizioni/modelloapparizioni.h"
#include "ui/apparizioni/moduloluogo.h"
#include "ui/apparizioni/pannellogiorno.h"
#include "ui/apparizioni/schedatransiti.h"
#include "ui/apparizioni/scorciatoie.h"
#include "ui/apparizioni/vistadoveguardare.h"
#include "ui/apparizioni/vistagrafici.h"
#include "ui/apparizioni/vistaoculare.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <atomic>
#include <sstream>

namespace ui {

namespace {

// What a background computation hands back: the figures, or why there are none.
struct Esito {
    std::shared_ptr<const grafici::DatiApparizioni> dati;
    QString errore;
    qint64 millisecondi = 0;
};

// Given: a request, its generation and the latest generation asked for. Returns: the
// figures, or why there are none; nothing at all for a request already superseded when
// its turn comes (a stale run is dropped before it starts).
Esito Calcola(const grafici::Richiesta& richiesta, quint64 generazione,
              const std::shared_ptr<const std::atomic<quint64>>& ultima) {
    if (generazione != ultima->load()) {
        return {};
    }
    QElapsedTimer cronometro;
    cronometro.start();
    try {
        auto dati = std::make_shared<grafici::DatiApparizioni>(grafici::CalcolaDati(richiesta));
        return {std::move(dati), {}, cronometro.elapsed()};
    } catch (const astro::ErroreCalcolo&) {
        return {nullptr, QStringLiteral("Data fuori dall'intervallo di calcolo"), 0};
    } catch (const std::exception& e) {
        return {nullptr, QStringLiteral("Calcolo non riuscito: %1").arg(QString::fromLocal8Bit(e.what())),
                0};
    } catch (...) {
        return {nullptr, QStringLiteral("Calcolo non riuscito per un errore imprevisto"), 0};
    }
}

// The computations' own pool, one at a time, apart from Qt's global one. A computation
// holds copies of all it needs: when the window closes it runs to its end on its own, its
// result handed to nobody, and nothing waits for it but the application's exit.
QThreadPool& Calcoli() {
    static QThreadPool calcoli;
    calcoli.setMaxThreadCount(1);
    return calcoli;
}

} // namespace

FinestraApparizioni::FinestraApparizioni(QWidget* genitore) : QMainWindow(genitore) {
    setObjectName(QStringLiteral("FinestraApparizioni"));
    setWindowTitle(QStringLiteral("Apparizioni di Mercurio e Venere"));
    setAccessibleName(windowTitle());
    CreaControlli();
    CreaMenu();
    attesa_.setSingleShot(true);
    attesa_.setInterval(300);
    connect(&attesa_, &QTimer::timeout, this, &FinestraApparizioni::Ricalcola);
    LuogoIniziale();
    // Room for the charts: most of the screen, up to the size they were drawn for.
    QSize lato(1440, 940);
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        lato = lato.boundedTo(schermo->availableSize() * 0.95);
    }
    resize(lato);
    Ricalcola();
}

FinestraApparizioni::~FinestraApparizioni() = default;

void FinestraApparizioni::CreaControlli() {
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    // Thin edges: on a small screen every row of pixels goes to the charts.
    colonna->setContentsMargins(4, 2, 4, 0);

    // The place and the range, at the head of the right-hand column.
    luogo_ = new ModuloLuogo(centro);
    auto* intervallo = new QGroupBox(QStringLiteral("Intervallo"), centro);
    auto* modulo = new QFormLayout(intervallo);
    inizio_ = new CampoData(QDate::currentDate(), intervallo);
    inizio_->setObjectName(QStringLiteral("Inizio"));
    inizio_->Casella()->setAccessibleName(QStringLiteral("Data d'inizio"));
    durata_ = new QComboBox(intervallo);
    durata_->setObjectName(QStringLiteral("Durata"));
    durata_->addItems({QStringLiteral("6 mesi"), QStringLiteral("1 anno"), QStringLiteral("2 anni"),
                       QStringLiteral("5 anni")});
    // The length last chosen, when it is one of those offered; a year otherwise.
    const double mesi = luogo::NumeroRicordato(luogo::CHIAVE_DURATA, 1, 1200).value_or(12);
    const int* ricordata = std::find(std::begin(DURATE), std::end(DURATE), mesi);
    durata_->setCurrentIndex(ricordata == std::end(DURATE) ? 1
                                                           : int(ricordata - std::begin(DURATE)));
    durata_->setAccessibleName(QStringLiteral("Durata dell'intervallo"));
    // What makes an apparition, as last chosen: the eye's visibility unless the altitude.
    criterio_ = new QComboBox(intervallo);
    criterio_->setObjectName(QStringLiteral("Criterio"));
    criterio_->addItems({QStringLiteral("Visibilità"), QStringLiteral("Altezza minima")});
    criterio_->setCurrentIndex(int(luogo::NumeroRicordato(luogo::CHIAVE_CRITERIO, 0, 1).value_or(0)));
    criterio_->setAccessibleName(QStringLiteral("Criterio delle apparizioni"));
    criterio_->setToolTip(QStringLiteral("Visibilità: i giorni in cui il pianeta si vede davvero "
                                         "(cielo chiaro, atmosfera media, osservatore di 36 anni "
                                         "con vista normale); altezza minima: i giorni in cui è "
                                         "abbastanza alto alla fine del crepuscolo civile"));
    strumento_ = new QComboBox(intervallo);
    strumento_->setObjectName(QStringLiteral("Strumento"));
    strumento_->addItems({QStringLiteral("Occhio nudo"), QStringLiteral("Binocolo 10×50")});
    strumento_->setCurrentIndex(
        int(luogo::NumeroRicordato(luogo::CHIAVE_STRUMENTO, 0, 1).value_or(0)));
    strumento_->setAccessibleName(QStringLiteral("Strumento della visibilità"));
    altezza_ = new QDoubleSpinBox(intervallo);
    altezza_->setObjectName(QStringLiteral("AltezzaMinima"));
    altezza_->setLocale(grafici::Italiano());
    altezza_->setRange(0, 45);
    altezza_->setDecimals(1);
    altezza_->setSingleStep(1);
    altezza_->setSuffix(QStringLiteral("°"));
    altezza_->setValue(luogo::NumeroRicordato(luogo::CHIAVE_ALTEZZA_MINIMA, altezza_->minimum(),
                                              altezza_->maximum())
                           .value_or(cielo::ALTEZZA_MINIMA));
    altezza_->setAccessibleName(QStringLiteral("Altezza minima delle apparizioni, gradi"));
    modulo->addRow(QStringLiteral("&Dal:"), inizio_);
    modulo->addRow(QStringLiteral("D&urata:"), durata_);
    // The criterion and beside it its own setting, the instrument or the altitude: the
    // other's kept, out of sight.
    auto* impostazione = new QStackedWidget(intervallo);
    impostazione->addWidget(strumento_);
    impostazione->addWidget(altezza_);
    auto* criterio = new QHBoxLayout;
    criterio->addWidget(criterio_, 1);
    criterio->addWidget(impostazione, 1);
    auto* titoloCriterio = new QLabel(QStringLiteral("&Apparizioni:"), intervallo);
    titoloCriterio->setBuddy(criterio_);
    modulo->addRow(titoloCriterio, criterio);
    const auto abilita = [this, impostazione] {
        const bool visibilita = criterio_->currentIndex() == 0;
        impostazione->setCurrentIndex(visibilita ? 0 : 1);
        strumento_->setEnabled(visibilita);
        altezza_->setEnabled(!visibilita);
    };
    abilita();

    // The charts on the left, the whole window's height theirs (on a laptop's 768 pixels
    // each plot keeps room for its curves and labels), and in further pages the horizon of
    // the chosen day's twilight and the transits; on the right the place, the range and,
    // a page each, the table, the events and the chosen day.
    divisore_ = new QSplitter(Qt::Horizontal, centro);
    divisore_->setObjectName(QStringLiteral("Divisore"));
    auto* divisore = divisore_;
    auto* pagine = new QTabWidget(divisore);
    pagine->setObjectName(QStringLiteral("Pagine"));
    pagine->setAccessibleName(QStringLiteral("Grafici, orizzonte e transiti"));
    auto* sinistra = new QWidget(pagine);
    auto* colonnaGrafici = new QVBoxLayout(sinistra);
    colonnaGrafici->setContentsMargins(0, 0, 0, 0);
    vista_ = new VistaGrafici(sinistra);
    vista_->setMinimumSize(560, 420);
    cursore_ = new QLabel(sinistra);
    cursore_->setObjectName(QStringLiteral("Cursore"));
    cursore_->setWordWrap(true);
    cursore_->setAccessibleName(QStringLiteral("Figure della data sotto il cursore"));
    cursore_->setText(QStringLiteral("Passare sui grafici per le figure di una data."));
    colonnaGrafici->addWidget(vista_, 1);
    colonnaGrafici->addWidget(cursore_);
    pagine->addTab(sinistra, QStringLiteral("&Grafici"));
    doveGuardare_ = new VistaDoveGuardare(pagine);
    pagine->addTab(doveGuardare_, QStringLiteral("D&ove guardare"));
    transiti_ = new SchedaTransiti(pagine);
    pagine->addTab(transiti_, QStringLiteral("&Transiti"));
    auto* destra = new QWidget(divisore);
    auto* colonnaDestra = new QVBoxLayout(destra);
    colonnaDestra->setContentsMargins(0, 0, 0, 0);
    auto* titoloTabella = new QLabel(QStringLiteral("Apparizioni &nell'intervallo:"), destra);
    tabella_ = new QTableView(destra);
    titoloTabella->setBuddy(tabella_);
    tabella_->setObjectName(QStringLiteral("Tabella"));
    tabella_->setAccessibleName(QStringLiteral("Tabella delle apparizioni"));
    modello_ = new ModelloApparizioni(tabella_);
    tabella_->setModel(modello_);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each row's planet in its header, in view however far the table scrolls.
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella_->setAlternatingRowColors(true);
    auto* sopraTabella = new QWidget(destra);
    auto* colonnaTabella = new QVBoxLayout(sopraTabella);
    colonnaTabella->setContentsMargins(0, 0, 0, 0);
    colonnaTabella->addWidget(titoloTabella);
    colonnaTabella->addWidget(tabella_, 1);
    pannello_ = new PannelloGiorno;
    auto* scorriGiorno = new QScrollArea(destra);
    scorriGiorno->setAccessibleName(QStringLiteral("Il giorno scelto"));
    scorriGiorno->setWidget(pannello_);
    scorriGiorno->setWidgetResizable(true);
    scorriGiorno->setFrameShape(QFrame::NoFrame);
    // The apparitions, the almanac's events and the chosen day, a page each.
    elenchi_ = new QTabWidget(destra);
    elenchi_->setObjectName(QStringLiteral("Elenchi"));
    elenchi_->setAccessibleName(QStringLiteral("Apparizioni, eventi e il giorno scelto"));
    elenchi_->addTab(sopraTabella, QStringLiteral("A&pparizioni"));
    eventi_ = new ListaEventi(elenchi_);
    elenchi_->addTab(eventi_, QStringLiteral("E&venti"));
    elenchi_->addTab(scorriGiorno, QStringLiteral("Il giorno"));
    colonnaDestra->addWidget(luogo_);
    colonnaDestra->addWidget(intervallo);
    colonnaDestra->addWidget(elenchi_, 1);
    // Room for the day panel's two eyepiece fields side by side.
    destra->setMinimumWidth(2 * CampoOculare::LATO + 60 +
                            scorriGiorno->verticalScrollBar()->sizeHint().width());
    divisore->addWidget(pagine);
    divisore->addWidget(destra);
    divisore->setStretchFactor(0, 3);
    divisore->setStretchFactor(1, 2);
    connect(divisore_, &QSplitter::splitterMoved, this, [this] { divisoreSpostato_ = true; });
    colonna->addWidget(divisore, 1);
    setCentralWidget(centro);

    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("Stato"));
    statusBar()->addWidget(stato_, 1);
    // A date refused, in the status line's own room: the controls above stay where they are.
    statusBar()->addPermanentWidget(inizio_->Avviso());

    // Any change: recompute shortly, once the typing pauses.
    const auto cambia = [this] { attesa_.start(); };
    connect(luogo_, &ModuloLuogo::Modificato, this, [this, cambia] {
        luogoModificato_ = true;
        cambia();
    });
    connect(inizio_, &CampoData::dateChanged, this, cambia);
    // The range's length and the altitude, as chosen, for the next start.
    connect(durata_, &QComboBox::currentIndexChanged, this, [cambia](int indice) {
        luogo::RicordaNumero(luogo::CHIAVE_DURATA, DURATE[std::max(0, indice)]);
        cambia();
    });
    connect(altezza_, &QDoubleSpinBox::valueChanged, this, [cambia](double gradi) {
        luogo::RicordaNumero(luogo::CHIAVE_ALTEZZA_MINIMA, gradi);
        cambia();
    });
    connect(criterio_, &QComboBox::currentIndexChanged, this, [cambia, abilita](int indice) {
        luogo::RicordaNumero(luogo::CHIAVE_CRITERIO, std::max(0, indice));
        abilita();
        cambia();
    });
    connect(strumento_, &QComboBox::currentIndexChanged, this, [cambia](int indice) {
        luogo::RicordaNumero(luogo::CHIAVE_STRUMENTO, std::max(0, indice));
        cambia();
    });

    connect(vista_, &VistaGrafici::DataSotto, this, [this](QDate data) {
        if (const auto i = dati_ ? dati_->Indice(data) : std::nullopt) {
            cursore_->setText(PannelloGiorno::Riassunto(dati_->giorni[*i]));
        }
    });
    // A date chosen on the charts: its day in view.
    connect(vista_, &VistaGrafici::DataScelta, this, [this](QDate data) {
        Scegli(data);
        elenchi_->setCurrentIndex(PAGINA_GIORNO);
    });
    connect(eventi_, &ListaEventi::EventoScelto, this, [this](QDate data) {
        vista_->PortaCursore(data);
        Scegli(data);
    });
    connect(tabella_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& indice) {
                if (!indice.isValid()) {
                    return;
                }
                const cielo::Apparizione& a = modello_->Apparizione(indice.row());
                vista_->MostraApparizione(a);
                vista_->PortaCursore(luogo::DataQt(a.migliore));
                doveGuardare_->ImpostaCrepuscolo(a.momento == cielo::Momento::Sera
                                                     ? grafici::Crepuscolo::Sera
                                                     : grafici::Crepuscolo::Mattina);
                Scegli(luogo::DataQt(a.migliore));
            });

    setTabOrder(luogo_->findChild<QWidget*>(QStringLiteral("Fuso")), inizio_);
    setTabOrder(inizio_, durata_);
    setTabOrder(durata_, criterio_);
    setTabOrder(criterio_, strumento_);
    setTabOrder(strumento_, altezza_);
    setTabOrder(altezza_, vista_->Vista());
    setTabOrder(vista_->Vista(), tabella_);
}

void FinestraApparizioni::CreaMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* grafico = file->addAction(QStringLiteral("&Salva grafico…"), this,
                                       &FinestraApparizioni::ChiediGrafico);
    grafico->setObjectName(QStringLiteral("SalvaGrafico"));
    grafico->setShortcut(QKeySequence::Save);
    QAction* tabella = file->addAction(QStringLiteral("&Esporta tabella…"), this,
                                       &FinestraApparizioni::ChiediTabella);
    tabella->setObjectName(QStringLiteral("EsportaTabella"));
    tabella->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* eventi = file->addAction(QStringLiteral("Esporta e&venti (calendario .ics)…"), this,
                                      &FinestraApparizioni::ChiediEventi);
    eventi->setObjectName(QStringLiteral("EsportaEventi"));
    file->addSeparator();
    QAction* esci = file->addAction(QStringLiteral("E&sci"), this, &QWidget::close);
    esci->setShortcut(QKeySequence::Quit);
    CreaMenuVisualizza(*this);
    CreaMenuAiuto(*this);
    // Every shortcut of the window works whatever control has the focus.
    new ScorciatoieFinestra(this);
}

void FinestraApparizioni::LuogoIniziale() {
    if (const auto ricordato = luogo::LuogoRicordato()) {
        luogo_->Imposta(*ricordato);
        return;
    }
    const QByteArray sistema = QTimeZone::systemTimeZoneId();
    const QString invito = QStringLiteral("Cercare il proprio luogo per nome o scriverne le "
                                          "coordinate: sarà ricordato.");
    if (const auto citta = luogo::CittaIniziale(sistema)) {
        luogo_->Imposta(*citta);
        luogo_->Nota(QStringLiteral("Primo avvio: il luogo è %1, la città principale del fuso "
                                    "orario del sistema (%2). %3")
                         .arg(citta->nome, QString::fromLatin1(sistema), invito));
        return;
    }
    // A zone of no place (UTC, Etc/GMT+3): nothing is charted until a place is given.
    luogo_->Svuota(sistema);
    luogo_->Nota(QStringLiteral("Il fuso orario del sistema (%1) non indica una città: nessun "
                                "grafico finché non c'è un luogo. %2")
                     .arg(QString::fromLatin1(sistema), invito));
}

void FinestraApparizioni::Ricalcola() {
    attesa_.stop();
    const std::optional<luogo::LuogoNominato> luogo = luogo_->Leggi();
    if (!luogo) {
        Stato(dati_ ? QStringLiteral("Correggere i campi segnati: grafici e tabella restano "
                                     "quelli di prima.")
                    : QStringLiteral("Scegliere un luogo: i grafici aspettano."));
        return;
    }
    if (luogoModificato_) {
        luogo::RicordaLuogo(*luogo);
    }
    transiti_->ImpostaLuogo(*luogo);
    const QDate primo = inizio_->date();
    const int mesi = DURATE[std::max(0, durata_->currentIndex())];
    const grafici::Richiesta richiesta{
        *luogo,
        primo,
        int(primo.daysTo(primo.addMonths(mesi))),
        altezza_->value(),
        criterio_->currentIndex() == 0 ? grafici::Criterio::Visibilita : grafici::Criterio::Altezza,
        grafici::AUSILI[std::max(0, strumento_->currentIndex())]};
    const quint64 generazione = ++*generazione_;
    Stato(QStringLiteral("Calcolo in corso…"));
    auto* osservatore = new QFutureWatcher<Esito>(this);
    connect(osservatore, &QFutureWatcher<Esito>::finished, this, [this, osservatore, generazione] {
        const Esito esito = osservatore->result();
        osservatore->deleteLater();
        if (generazione != generazione_->load()) {
            return; // a later change asked for other figures
        }
        if (!esito.dati) {
            Stato(esito.errore);
            return;
        }
        Applica(esito.dati, esito.millisecondi);
    });
    osservatore->setFuture(QtConcurrent::run(&Calcoli(), Calcola, richiesta, generazione,
                                             std::shared_ptr<const std::atomic<quint64>>(
                                                 generazione_)));
}

void FinestraApparizioni::Applica(std::shared_ptr<const grafici::DatiApparizioni> dati,
                                  qint64 millisecondi) {
    dati_ = std::move(dati);
    vista_->Mostra(dati_);
    modello_->Imposta(dati_->apparizioni,
                      dati_->richiesta.criterio == grafici::Criterio::Visibilita);
    eventi_->Imposta(dati_);
    tabella_->resizeColumnsToContents();
    AllargaElenchi();
    pannello_->Svuota();
    doveGuardare_->Svuota();
    cursore_->setText(QStringLiteral("Passare sui grafici per le figure di una data."));
    const grafici::Richiesta& r = dati_->richiesta;
    const QString criterio =
        r.criterio == grafici::Criterio::Altezza
            ? QStringLiteral("sopra %1°").arg(grafici::Italiano().toString(r.altezzaMinima))
        : r.ausilio == grafici::Ausilio::Binocolo ? QStringLiteral("col binocolo")
                                                  : QStringLiteral("a occhio nudo");
    Stato(QStringLiteral("%1 giorni da %2, %3 apparizioni %4; calcolati in %5 ms.")
              .arg(dati_->giorni.size())
              .arg(r.luogo.nome.isEmpty() ? QStringLiteral("luogo senza nome") : r.luogo.nome)
              .arg(dati_->apparizioni.size())
              .arg(criterio)
              .arg(millisecondi));
    emit Aggiornata();
}

void FinestraApparizioni::AllargaElenchi() {
    if (divisoreSpostato_) {
        return; // where the user put the divider, it stays
    }
    // The table's whole width, its scroll bar's room included.
    const int serve = tabella_->verticalHeader()->sizeHint().width() +
                      tabella_->horizontalHeader()->length() + 2 * tabella_->frameWidth() +
                      tabella_->verticalScrollBar()->sizeHint().width();
    const int manca = serve - tabella_->width();
    QList<int> lati = divisore_->sizes();
    const int cede =
        std::min(manca, lati[0] - divisore_->widget(0)->minimumSizeHint().width());
    if (cede > 0) {
        lati[0] -= cede;
        lati[1] += cede;
        divisore_->setSizes(lati);
    }
}

void FinestraApparizioni::Scegli(QDate data) {
    if (const auto i = dati_ ? dati_->Indice(data) : std::nullopt) {
        pannello_->Mostra(*dati_, *i);
        doveGuardare_->Mostra(dati_->richiesta.luogo, data, dati_->giorni[*i]);
    }
}

void FinestraApparizioni::Stato(const QString& testo) {
    stato_->setText(testo);
}

QString FinestraApparizioni::SalvaGrafico(const QString& file) {
    if (!dati_) {
        return QStringLiteral("Non c'è ancora un grafico da salvare.");
    }
    return grafici::SalvaGrafici(*dati_, file);
}

QString FinestraApparizioni::EsportaTabella(const QString& file) {
    // The rows as effemeridi --apparizioni --formato csv writes them, with the criterion:
    // one writer for both.
    esporta::ElencoApparizioni elenco{
        esporta::Criterio::Visibilita, cielo::OcchioNudo(), cielo::ALTEZZA_MINIMA, {}, {}};
    if (dati_) {
        const grafici::Richiesta& r = dati_->richiesta;
        const bool visibilita = r.criterio == grafici::Criterio::Visibilita;
        elenco = {visibilita ? esporta::Criterio::Visibilita : esporta::Criterio::Altezza,
                  !visibilita                               ? std::nullopt
                  : r.ausilio == grafici::Ausilio::Binocolo ? std::optional(cielo::Binocolo())
                                                            : std::optional(cielo::OcchioNudo()),
                  r.altezzaMinima, dati_->apparizioni, dati_->margini};
    }
    std::ostringstream csv;
    esporta::ScriviApparizioniCsv(csv, elenco);
    QString errore;
    scrittura::ScriviFile(file, QByteArray::fromStdString(csv.str()), &errore);
    return errore;
}

QString FinestraApparizioni::EsportaEventi(const QString& file) {
    if (!dati_ || !dati_->almanacco) {
        return QStringLiteral("Non ci sono eventi da esportare.");
    }
    // The rows the list's filters show, with the reminder chosen beside them.
    const std::string calendario = eventi_->Modello()->Calendario(
        luogo::GiornoGiuliano(QDateTime::currentDateTimeUtc()), eventi_->RigheMostrate(),
        eventi_->Promemoria());
    QString errore;
    scrittura::ScriviFile(file, QByteArray::fromStdString(calendario), &errore);
    return errore;
}

void FinestraApparizioni::ChiediEventi() {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Esporta eventi"),
                                                      QStringLiteral("eventi.ics"),
                                                      QStringLiteral("Calendario (*.ics)"));
    if (file.isEmpty()) {
        return;
    }
    const QString errore = EsportaEventi(file);
    if (!errore.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Errore"), errore);
    } else {
        Stato(QStringLiteral("Eventi esportati in %1").arg(file));
    }
}

void FinestraApparizioni::ChiediGrafico() {
    const QString file = ChiediFileDisegno(this, QStringLiteral("Salva grafico"),
                                           QStringLiteral("apparizioni.png"));
    if (file.isEmpty()) {
        return;
    }
    const QString errore = SalvaGrafico(file);
    if (!errore.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Errore"), errore);
    } else {
        Stato(QStringLiteral("Grafico salvato in %1").arg(file));
    }
}

void FinestraApparizioni::ChiediTabella() {
    QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Esporta tabella"),
                                                QStringLiteral("apparizioni.csv"),
                                                QStringLiteral("Tabella CSV (*.csv)"));
    if (file.isEmpty()) {
        return;
    }
    const QString errore = EsportaTabella(file);
    if (!errore.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Errore"), errore);
    } else {
        Stato(QStringLiteral("Tabella esportata in %1").arg(file));
    }
}

} // namespace ui
