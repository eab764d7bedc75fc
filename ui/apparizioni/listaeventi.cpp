#include "ui/apparizioni/listaeventi.h"

#include "esporta/calendario_almanacco.h"
#include "esporta/campi_almanacco.h"
#include "esporta/formato_ics.h"
#include "esporta/occultazioni.h"
#include "grafici/osservabilita.h"
#include "grafici/stile.h"
#include "luogo/orologio.h"
#include "posizioni/intervallo.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

namespace ui {

namespace {

const char* const NOMI_CONTATTI[cielo::CONTATTI] = {"I", "II", "massimo", "III", "IV"};

QString Lettura(double istante, const QTimeZone& fuso) {
    const luogo::OraLocale ora = luogo::AlMinuto(istante, fuso);
    return grafici::Italiano().toString(ora.data, QStringLiteral("ddd dd/MM/yyyy")) + ' ' +
           ora.ora.toString(QStringLiteral("HH:mm"));
}

QString Cielo(cielo::Luce luce) {
    switch (luce) {
    case cielo::Luce::Giorno:
        return QStringLiteral("di giorno");
    case cielo::Luce::Crepuscolo:
        return QStringLiteral("al crepuscolo");
    case cielo::Luce::Notte:
        return QStringLiteral("di notte");
    }
    return {};
}

// A moment to the second in the place's clock: 11:16:01.
QString Ora(double istante, const QTimeZone& fuso) {
    return luogo::Momento(istante).toTimeZone(fuso).toString(QStringLiteral("HH:mm:ss"));
}

QString TitoloOccultazione(const cielo::Occultazione& o) {
    QString titolo = QStringLiteral("La Luna occulta %1 (%2)")
                         .arg(grafici::NomePianeta(grafici::PianetaDi(o.pianeta)),
                              Cielo(o.luce));
    if (!o.istanti[cielo::SECONDO]) {
        titolo += QStringLiteral(", radente");
    }
    if (!o.lunaSopraOrizzonte) {
        titolo += QStringLiteral(", Luna sotto l'orizzonte al massimo");
    }
    return titolo;
}

// Where the planet meets the Moon's limb at a contact: "lembo luminoso, AP 166°".
QString Lembo(const cielo::Occultazione& o, cielo::Contatto c) {
    return QStringLiteral("lembo %1, AP %2°")
        .arg(cielo::LemboLuminoso(o, c) ? QStringLiteral("luminoso") : QStringLiteral("scuro"),
             grafici::Numero(*o.angoloPosizione[c], 0));
}

// The row of an occultation: the disappearance (from I to II, or I alone in a graze) and
// the reappearance (III to IV) in the place's clock, each with its limb and position angle.
QString RigaOccultazione(const cielo::Occultazione& o, const QTimeZone& fuso) {
    // The moments of two contacts present, "11:16:31–11:17:44", or of the one present.
    const auto tra = [&](cielo::Contatto da, cielo::Contatto a) {
        QStringList ore;
        for (const cielo::Contatto c : {da, a}) {
            if (o.istanti[c]) {
                ore << Ora(*o.istanti[c], fuso);
            }
        }
        return ore.join(QStringLiteral("–"));
    };
    QString riga = TitoloOccultazione(o);
    if (o.istanti[cielo::PRIMO]) {
        riga += QStringLiteral(": scompare %1 (%2)")
                    .arg(tra(cielo::PRIMO, cielo::SECONDO), Lembo(o, cielo::PRIMO));
    }
    if (o.istanti[cielo::QUARTO]) {
        riga += QStringLiteral(", riappare %1 (%2)")
                    .arg(tra(cielo::TERZO, cielo::QUARTO), Lembo(o, cielo::QUARTO));
    }
    return riga;
}

// The contacts in the place's clock with the Moon's and the Sun's altitude and where on
// the limb, a line each.
QString Contatti(const cielo::Occultazione& o, const QTimeZone& fuso) {
    QStringList righe;
    for (int c = 0; c < cielo::CONTATTI; ++c) {
        if (!o.istanti[c]) {
            continue;
        }
        QString riga = QStringLiteral("%1: %2, Luna a %3°, Sole a %4°")
                           .arg(QString::fromLatin1(NOMI_CONTATTI[c]), Lettura(*o.istanti[c], fuso),
                                grafici::Numero(o.altezzaLuna[c].value_or(0), 1),
                                grafici::Numero(o.altezzaSole[c].value_or(0), 1));
        if (c != cielo::MASSIMO) {
            riga += QStringLiteral(", ") + Lembo(o, cielo::Contatto(c));
        }
        righe << riga;
    }
    return righe.join('\n');
}

ModelloEventi::Genere GenereDi(cielo::TipoEvento tipo) {
    using T = cielo::TipoEvento;
    using G = ModelloEventi::Genere;
    switch (tipo) {
    case T::MassimaElongazioneEst:
    case T::MassimaElongazioneOvest:
        return G::Elongazione;
    case T::CongiunzioneInferiore:
    case T::CongiunzioneSuperiore:
        return G::CongiunzioneSole;
    case T::StazionarioInizioRetrogrado:
    case T::StazionarioFineRetrogrado:
        return G::Stazionario;
    case T::MassimoSplendore:
    case T::Dicotomia:
        return G::Aspetto;
    case T::Perielio:
    case T::Afelio:
        return G::Orbita;
    case T::CongiunzioneConVenere:
    case T::CongiunzioneConLaLuna:
        return G::Congiunzione;
    case T::Transito:
        break;
    }
    return G::Transito;
}

// What "osservabile" means, for the tooltips.
QString Criterio() {
    return QStringLiteral(
    "osservabile: il pianeta ad almeno %1° dal Sole e, quel giorno, visto la sera o il mattino "
    "(col criterio della visibilità) o sopra l'orizzonte al crepuscolo civile; un transito "
    "col Sole sorto; un'occultazione con la Luna sopra l'orizzonte alla scomparsa o alla "
    "riapparizione")
        .arg(grafici::Numero(grafici::ELONGAZIONE_OSSERVABILE, 0));
}

// The kinds' names in the filter, in the order of ModelloEventi::Genere.
const char* const NOMI_GENERI[] = {
    "Massime elongazioni", "Congiunzioni col Sole",   "Stazionari",   "Splendore e dicotomia",
    "Perielio e afelio",   "Congiunzioni (Venere, Luna)", "Occultazioni", "Transiti"};

} // namespace

void ModelloEventi::Imposta(std::shared_ptr<const grafici::DatiApparizioni> dati) {
    beginResetModel();
    dati_ = std::move(dati);
    voci_.clear();
    if (dati_ && dati_->almanacco) {
        const QTimeZone fuso(dati_->richiesta.luogo.fuso);
        const auto& eventi = dati_->almanacco->eventi;
        for (std::size_t i = 0; i < eventi.size(); ++i) {
            const cielo::Evento& e = eventi[i];
            const grafici::Osservabilita o = grafici::OsservabilitaEvento(*dati_, e);
            voci_.push_back(
                {e.istante, luogo::AlMinuto(e.istante, fuso).data, Lettura(e.istante, fuso),
                 QString::fromStdString(esporta::TitoloEvento(e)),
                 QStringLiteral("Istante (UT): %1")
                     .arg(QString::fromStdString(esporta::IstanteUtc(e.istante))),
                 grafici::PianetaDi(e.pianeta), GenereDi(e.tipo), o.osservabile, o.motivo, int(i)});
        }
        const auto& occultazioni = dati_->almanacco->occultazioni;
        for (std::size_t i = 0; i < occultazioni.size(); ++i) {
            const cielo::Occultazione& oc = occultazioni[i];
            const double istante = oc.istanti[cielo::PRIMO].value_or(grafici::IstanteOccultazione(oc));
            const grafici::Osservabilita o = grafici::OsservabilitaOccultazione(oc);
            voci_.push_back({istante, luogo::AlMinuto(istante, fuso).data, Lettura(istante, fuso),
                             RigaOccultazione(oc, fuso), Contatti(oc, fuso),
                             grafici::PianetaDi(oc.pianeta), Genere::Occultazione, o.osservabile,
                             o.motivo, int(i)});
        }
        std::stable_sort(voci_.begin(), voci_.end(),
                         [](const Voce& a, const Voce& b) { return a.istante < b.istante; });
    }
    endResetModel();
}

std::string ModelloEventi::Calendario(double adesso, const std::optional<std::vector<int>>& righe,
                                      std::optional<int> promemoria) const {
    std::vector<esporta::VoceCalendario> voci;
    if (dati_ && dati_->almanacco) {
        const grafici::Richiesta& r = dati_->richiesta;
        const QTimeZone fuso(r.luogo.fuso);
        QString dove = grafici::Coordinate(r.luogo.luogo);
        if (!r.luogo.nome.isEmpty()) {
            dove = r.luogo.nome + QStringLiteral(", ") + dove;
        }
        // A transit or an occultation that cannot be watched says why in its title.
        const auto nonOsservabile = [](const Voce& v) {
            return v.osservabile ||
                           (v.genere != Genere::Transito && v.genere != Genere::Occultazione)
                       ? std::string()
                       : " (non osservabile dal luogo: " + v.motivo.toStdString() + ")";
        };
        std::vector<cielo::Evento> eventi;
        std::vector<std::string> aggiunte; // to each event's title, in order
        std::vector<cielo::Occultazione> occultazioni;
        std::vector<std::string> aggiunteOccultazioni;
        for (std::size_t k = 0; k < voci_.size(); ++k) {
            if (righe && std::find(righe->begin(), righe->end(), int(k)) == righe->end()) {
                continue;
            }
            const Voce& v = voci_[k];
            if (v.genere == Genere::Occultazione) {
                occultazioni.push_back(dati_->almanacco->occultazioni[std::size_t(v.indice)]);
                aggiunteOccultazioni.push_back(nonOsservabile(v));
            } else {
                eventi.push_back(dati_->almanacco->eventi[std::size_t(v.indice)]);
                aggiunte.push_back(nonOsservabile(v));
            }
        }
        const QDate ultimo = dati_->Data(dati_->giorni.size() - 1);
        const luogo::Orologio orologio(fuso, r.primo, ultimo);
        voci = esporta::VociAlmanacco({eventi, orologio, dove.toStdString(), std::nullopt});
        std::vector<esporta::VoceCalendario> vociOccultazioni = esporta::VociOccultazioni(
            {occultazioni, esporta::Osservatorio{r.luogo.luogo, fuso}, orologio});
        aggiunte.insert(aggiunte.end(), aggiunteOccultazioni.begin(), aggiunteOccultazioni.end());
        voci.insert(voci.end(), vociOccultazioni.begin(), vociOccultazioni.end());
        for (std::size_t k = 0; k < aggiunte.size() && k < voci.size(); ++k) {
            voci[k].sommario += aggiunte[k];
        }
    }
    std::ostringstream uscita;
    esporta::ScriviCalendario(uscita, voci, adesso, promemoria);
    return uscita.str();
}

int ModelloEventi::rowCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : int(voci_.size());
}

int ModelloEventi::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : Colonne;
}

QVariant ModelloEventi::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= rowCount()) {
        return {};
    }
    const Voce& v = voci_[std::size_t(indice.row())];
    switch (ruolo) {
    case Qt::DisplayRole:
        switch (indice.column()) {
        case Quando:
            return v.quando;
        case Evento:
            return v.titolo;
        default:
            return v.osservabile ? QStringLiteral("sì") : QStringLiteral("no: ") + v.motivo;
        }
    case Qt::ToolTipRole:
        return v.osservabile ? v.dettagli
                             : v.dettagli + QStringLiteral("\nNon osservabile dal luogo: %1 (%2)")
                                                .arg(v.motivo, Criterio());
    case Qt::ForegroundRole:
        if (!v.osservabile) {
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    default:
        return {};
    }
}

QVariant ModelloEventi::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole) {
        switch (sezione) {
        case Quando:
            return QStringLiteral("Ora locale");
        case Evento:
            return QStringLiteral("Evento");
        default:
            return QStringLiteral("Osservabile");
        }
    }
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}

void FiltroEventi::Scegli(std::optional<cielo::Pianeta> pianeta,
                          std::optional<ModelloEventi::Genere> genere, bool soloOsservabili) {
    pianeta_ = pianeta;
    genere_ = genere;
    soloOsservabili_ = soloOsservabili;
    invalidateFilter();
}

bool FiltroEventi::filterAcceptsRow(int riga, const QModelIndex& /*genitore*/) const {
    const auto* modello = static_cast<const ModelloEventi*>(sourceModel());
    const ModelloEventi::Voce& v = modello->VoceDi(riga);
    return (!pianeta_ || v.pianeta == *pianeta_) && (!genere_ || v.genere == *genere_) &&
           (!soloOsservabili_ || v.osservabile);
}

ListaEventi::ListaEventi(QWidget* genitore) : QWidget(genitore) {
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    nota_ = new QLabel(this);
    nota_->setObjectName(QStringLiteral("NotaEventi"));
    nota_->setWordWrap(true);

    auto* filtri = new QHBoxLayout;
    pianeta_ = new QComboBox(this);
    pianeta_->setObjectName(QStringLiteral("FiltroPianeta"));
    pianeta_->setAccessibleName(QStringLiteral("Pianeta"));
    pianeta_->addItem(QStringLiteral("Entrambi i pianeti"));
    for (const cielo::Pianeta p : cielo::PIANETI) {
        pianeta_->addItem(grafici::NomePianeta(p), int(p));
    }
    genere_ = new QComboBox(this);
    genere_->setObjectName(QStringLiteral("FiltroGenere"));
    genere_->setAccessibleName(QStringLiteral("Tipo di evento"));
    genere_->addItem(QStringLiteral("Tutti i tipi"));
    for (int g = 0; g < int(std::size(NOMI_GENERI)); ++g) {
        genere_->addItem(QString::fromUtf8(NOMI_GENERI[g]), g);
    }
    soloOsservabili_ = new QCheckBox(QStringLiteral("Solo osserva&bili"), this);
    soloOsservabili_->setObjectName(QStringLiteral("SoloOsservabili"));
    soloOsservabili_->setToolTip(QStringLiteral("Solo gli eventi osservabili dal luogo (") +
                                 Criterio() + QStringLiteral(")"));
    promemoria_ = new QComboBox(this);
    promemoria_->setObjectName(QStringLiteral("Promemoria"));
    promemoria_->setAccessibleName(QStringLiteral("Promemoria nel calendario esportato"));
    promemoria_->setToolTip(QStringLiteral(
        "Il calendario esportato (File › Esporta eventi) avvisa così prima di ogni evento"));
    promemoria_->addItem(QStringLiteral("Nessun promemoria"));
    for (const auto& [minuti, testo] :
         {std::pair{10, "10 minuti prima"}, {30, "30 minuti prima"}, {60, "1 ora prima"},
          {120, "2 ore prima"}, {1440, "1 giorno prima"}}) {
        promemoria_->addItem(QString::fromUtf8(testo), minuti);
    }
    promemoria_->setCurrentIndex(promemoria_->findData(30));
    filtri->addWidget(pianeta_);
    filtri->addWidget(genere_);
    filtri->addWidget(soloOsservabili_);
    filtri->addStretch(1);
    auto* etichetta = new QLabel(QStringLiteral("Pro&memoria:"), this);
    etichetta->setBuddy(promemoria_);
    filtri->addWidget(etichetta);
    filtri->addWidget(promemoria_);

    tabella_ = new QTableView(this);
    tabella_->setObjectName(QStringLiteral("TabellaEventi"));
    tabella_->setAccessibleName(QStringLiteral("Eventi dell'intervallo"));
    modello_ = new ModelloEventi(tabella_);
    filtro_ = new FiltroEventi(tabella_);
    filtro_->setSourceModel(modello_);
    tabella_->setModel(filtro_);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->verticalHeader()->setVisible(false);
    tabella_->horizontalHeader()->setSectionResizeMode(ModelloEventi::Evento,
                                                       QHeaderView::Stretch);
    tabella_->setAlternatingRowColors(true);
    tabella_->setWordWrap(false);
    colonna->addWidget(nota_);
    colonna->addLayout(filtri);
    colonna->addWidget(tabella_, 1);
    connect(tabella_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& indice) {
                if (indice.isValid()) {
                    emit EventoScelto(modello_->VoceDi(filtro_->mapToSource(indice).row()).data);
                }
            });
    connect(pianeta_, &QComboBox::currentIndexChanged, this, &ListaEventi::Filtra);
    connect(genere_, &QComboBox::currentIndexChanged, this, &ListaEventi::Filtra);
    connect(soloOsservabili_, &QCheckBox::toggled, this, &ListaEventi::Filtra);
}

void ListaEventi::Filtra() {
    const QVariant p = pianeta_->currentData();
    const QVariant g = genere_->currentData();
    filtro_->Scegli(p.isValid() ? std::optional(cielo::Pianeta(p.toInt())) : std::nullopt,
                    g.isValid() ? std::optional(ModelloEventi::Genere(g.toInt())) : std::nullopt,
                    soloOsservabili_->isChecked());
    if (modello_->rowCount() > 0) {
        nota_->setText(QStringLiteral("%1 eventi su %2 nell'intervallo, nell'ora del luogo:")
                           .arg(filtro_->rowCount())
                           .arg(modello_->rowCount()));
    }
}

std::optional<int> ListaEventi::Promemoria() const {
    const QVariant minuti = promemoria_->currentData();
    return minuti.isValid() ? std::optional(minuti.toInt()) : std::nullopt;
}

std::vector<int> ListaEventi::RigheMostrate() const {
    std::vector<int> righe;
    for (int r = 0; r < filtro_->rowCount(); ++r) {
        righe.push_back(filtro_->mapToSource(filtro_->index(r, 0)).row());
    }
    return righe;
}

void ListaEventi::Imposta(std::shared_ptr<const grafici::DatiApparizioni> dati) {
    const bool almanacco = dati && dati->almanacco;
    modello_->Imposta(std::move(dati));
    tabella_->resizeColumnToContents(ModelloEventi::Quando);
    tabella_->resizeColumnToContents(ModelloEventi::Osservabile);
    if (almanacco) {
        Filtra();
    } else {
        nota_->setText(QString::fromUtf8(posizioni::MESSAGGIO_FUORI_INTERVALLO_PRECISO));
    }
}

} // namespace ui
