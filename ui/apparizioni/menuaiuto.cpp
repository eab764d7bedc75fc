#include "ui/apparizioni/menuaiuto.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

QString TestoInformazioni() {
    return QStringLiteral(
        "<h3>Pianeti Interni " PIANETI_VERSIONE "</h3>"
        "<p>Mercurio e Venere dal proprio luogo: apparizioni, visibilità, almanacco, "
        "transiti e occultazioni.</p>"
        "<p>Copyright © " PIANETI_COPYRIGHT ".<br>"
        "Licenza GPL-3.0-or-later: GNU GPL versione 3 o successiva "
        "(<a href='https://gnu.org/licenses/gpl.html'>gnu.org/licenses/gpl.html</a>). "
        "È software libero, senza alcuna garanzia.</p>"
        "<p><b>Questa finestra</b> calcola le posizioni con le teorie planetarie di ERFA "
        "(eraPlan94 per Mercurio e Venere, eraMoon98 per la Luna, eraEpv00 per la Terra), "
        "con tempo luce, aberrazione, deflessione e precessione-nutazione IAU 2006. Rispetto "
        "alle effemeridi JPL DE431, dall'anno 1000 al 3000: Mercurio entro 1,1″, Venere "
        "entro 7,1″, la Luna entro 14″, altezze entro 0,004°; massime elongazioni e "
        "congiunzioni di Mercurio entro 0,6 minuti, di Venere entro 10; contatti dei transiti "
        "entro 3 minuti, delle occultazioni entro 13 secondi (49 per una radente).</p>"
        "<p><b>La visibilità</b> a occhio nudo o con uno strumento segue il modello di "
        "B.&nbsp;E. Schaefer: estinzione dell'atmosfera, luminosità del cielo (notte, "
        "crepuscolo, giorno, chiaro di Luna) e soglia dell'occhio. Le prime e ultime "
        "visibilità cadono entro 2 giorni (Mercurio) e 4 (Venere) da quelle di riferimento; "
        "foschia, orizzonte e vista reali possono spostarle.</p>"
        "<p><b>Le stelle</b> fino alla magnitudine 2,5 di «Dove guardare» vengono dal Bright "
        "Star Catalogue, 5ª edizione (D.&nbsp;Hoffleit e W.&nbsp;H. Warren, Yale University "
        "Observatory, 1991; catalogo V/50 del NASA ADC e del CDS), di pubblico dominio.</p>"
        "<p><b>La finestra principale</b> usa un metodo proprio, più semplice: elementi "
        "orbitali medi, senza nutazione, aberrazione né tempo luce. Dal 1900 al 2100 "
        "l'elongazione è giusta a circa un decimo di grado (Venere a un centesimo), la fase "
        "a qualche millesimo, il diametro a circa l'1 %, e il giorno di ogni massima "
        "elongazione e congiunzione.</p>");
}

void CreaMenuAiuto(QMainWindow& finestra) {
    QMenu* aiuto = finestra.menuBar()->addMenu(QStringLiteral("&Aiuto"));
    QAction* informazioni = aiuto->addAction(QStringLiteral("&Informazioni su Pianeti Interni"));
    informazioni->setObjectName(QStringLiteral("Informazioni"));
    informazioni->setMenuRole(QAction::AboutRole);
    QObject::connect(informazioni, &QAction::triggered, &finestra, [&finestra] {
        // A text that scrolls, so that the dialog fits a small or scaled screen.
        auto* dialogo = new QDialog(&finestra);
        dialogo->setObjectName(QStringLiteral("DialogoInformazioni"));
        dialogo->setAttribute(Qt::WA_DeleteOnClose);
        dialogo->setWindowTitle(QStringLiteral("Informazioni su Pianeti Interni"));
        auto* colonna = new QVBoxLayout(dialogo);
        auto* testo = new QTextBrowser(dialogo);
        testo->setObjectName(QStringLiteral("TestoInformazioni"));
        testo->setOpenExternalLinks(true);
        testo->setHtml(TestoInformazioni());
        colonna->addWidget(testo);
        auto* pulsanti = new QDialogButtonBox(dialogo);
        pulsanti->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::RejectRole);
        QObject::connect(pulsanti, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
        colonna->addWidget(pulsanti);
        const QSize schermo = finestra.screen()->availableSize();
        const QFontMetrics m(dialogo->font());
        dialogo->resize(std::min(m.averageCharWidth() * 70, schermo.width() * 9 / 10),
                        std::min(m.height() * 32, schermo.height() * 9 / 10));
        dialogo->open();
    });
}

} // namespace ui
