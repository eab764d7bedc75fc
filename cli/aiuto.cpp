#include "cli/aiuto.h"

#include "cli/eventi.h"
#include "cli/opzioni.h"

namespace cli {

std::string TestoAiuto() {
    return R"(Uso: effemeridi [OPZIONI] GIORNO MESE ANNO ORE MINUTI
Diametro, fase, elongazione e visibilità di Mercurio e Venere per una data e un'ora
in Tempo Universale, calcolati come nella finestra di Pianeti Interni.

Senza opzioni stampa gli otto testi dei pannelli, uno per riga: diametro ("),
fase, elongazione (°) e visibilità di Mercurio, poi di Venere. I cinque testi sono
letti come li legge la finestra (un testo senza numero vale 0).

Tabella (con --righe, --passo o --formato):
      --righe=N        N righe a partire dall'istante dato (predefinito 1, al
                       massimo )" +
           std::to_string(MASSIMO_RIGHE) + R"()
      --passo=PASSO    distanza fra le righe: giorno (predefinito), ora o minuto,
                       come i pulsanti di passo della finestra

Ricerca:
      --cerca=EVENTO   massima-elongazione o congiunzione: il primo giorno dopo
                       quello dato, campionando l'elongazione una volta al giorno
                       all'ora data, come i pulsanti di ricerca della finestra
      --pianeta=NOME   mercurio o venere (predefinito: entrambi)
      --righe=N        N eventi successivi per pianeta (predefinito 1, al
                       massimo )" +
           std::to_string(MASSIMO_EVENTI) + R"()
La massima elongazione è est (sera) o ovest (mattina), la congiunzione inferiore
(fase vicina a 0) o superiore (fase vicina a 1). La ricerca guarda avanti )" +
           std::to_string(Orizzonte(MERCURIO)) + R"(
giorni per Mercurio e )" +
           std::to_string(Orizzonte(VENERE)) + R"( per Venere.

Uscita:
      --formato=FORMATO  testo (predefinito): tabella allineata con il separatore
                       decimale della lingua dell'utente; csv o json: punto
                       decimale, valori non arrotondati accanto ai testi dei
                       pannelli
      --png=FILE       con gli otto testi, scrive in FILE i due riquadri della
                       finestra in un'immagine PNG, Mercurio a sinistra e Venere
                       a destra, disegnati dal codice della finestra (non serve
                       uno schermo)
      --scala=N        con --png, N pixel dell'immagine per ogni pixel della
                       finestra, da 1 (predefinito, 400 x 200) a )" +
           std::to_string(MASSIMA_SCALA) + R"(, per un'immagine
                       più nitida
  -h, --help           mostra questo aiuto ed esce
  -V, --version        mostra la versione ed esce

Le opzioni possono stare prima o dopo i cinque testi; un valore può seguire
l'opzione o esserle unito con '='. Un testo come -5 è un numero (anno -5);
'--' chiude le opzioni. Nella tabella e nella ricerca i cinque testi devono
essere numeri (punto decimale); la prima riga è l'istante dato, scritto in
minuti interi come lo scrivono i pulsanti di passo.

Esempi:
  effemeridi 24 3 2020 12 0
  effemeridi --righe 31 --passo giorno 15 12 2024 18 0
  effemeridi --cerca massima-elongazione --pianeta venere 1 1 2020 12 0
  effemeridi --formato json --righe 24 --passo ora 3 6 2020 0 0
  effemeridi --png dischi.png 3 6 2020 12 0
  effemeridi --png dischi.png --scala 2 3 6 2020 12 0

Stato di uscita: 0 riuscito, 1 data fuori dall'intervallo di calcolo (o
immagine non scritta), 2 errore d'uso.
)";
}

std::string TestoVersione() {
    return std::string("effemeridi (Pianeti Interni) ") + EFFEMERIDI_VERSIONE;
}

} // namespace cli
