#include "cli/aiuto.h"

#include "astro/conversioni.h"
#include "cielo/finestre.h"
#include "cli/almanacco.h"
#include "cli/eventi.h"
#include "cli/istante_richiesto.h"
#include "cli/opzioni.h"
#include "esporta/formato_ics.h"

namespace cli {

std::string TestoAiuto() {
    return R"(Uso: effemeridi [OPZIONI] GIORNO MESE ANNO ORE MINUTI
Diametro, fase, elongazione e visibilità di Mercurio e Venere per una data e un'ora
in Tempo Universale, calcolati come nella finestra di Pianeti Interni.

Senza opzioni stampa gli otto testi dei pannelli, uno per riga: diametro ("),
fase, elongazione (°) e visibilità di Mercurio, poi di Venere. I cinque testi sono
letti come li legge la finestra (un testo senza numero vale 0).

Le forme dal luogo e quelle precise (--osserva, --apparizioni, --visibilita,
--grafico, --posizioni, --eventi, --occultazioni, --transiti, --dove-guardare)
vogliono invece una data e un'ora che esistono: 31 2 2027 o 25 61 sono rifiutati.
Senza i cinque testi partono da adesso, in Tempo Universale (o dall'istante ISO
8601 della variabile )" +
           std::string(VARIABILE_ADESSO) + R"(, come 2025-03-01T18:30Z).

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
           std::to_string(esporta::Orizzonte(esporta::MERCURIO)) + R"(
giorni per Mercurio e )" +
           std::to_string(esporta::Orizzonte(esporta::VENERE)) + R"( per Venere.

Cielo dal luogo (con --osserva, --apparizioni o --grafico): i cinque testi sono un
istante in Tempo Universale; il primo giorno è la data locale di quell'istante nel
fuso.
      --osserva        una riga per giorno locale: tramonto del Sole, fine e
                       inizio del crepuscolo civile (Sole a -6°), alba; per
                       Mercurio e Venere tramonto e sorgere, altezza e azimut
                       (gradi, da nord verso est) alla fine del crepuscolo della
                       sera e all'inizio di quello del mattino, e a mezzogiorno
                       magnitudine, fase ed elongazione (positiva a est del
                       Sole, la sera; negativa a ovest, il mattino)
      --righe=N        N giorni (predefinito 1, al massimo )" +
           std::to_string(MASSIMO_GIORNI) + R"()
      --apparizioni    i periodi di giorni consecutivi in cui il pianeta si vede
                       la sera (apparizione serale) o il mattino (mattutina),
                       secondo il --criterio, con il giorno migliore
      --criterio=C     visibilita (predefinito): i giorni in cui il pianeta si
                       vede a occhio nudo secondo il modello di --visibilita (con
                       --strumento, --atmosfera ed --eta come lì), il migliore
                       quello del margine più ampio, fra due congiunzioni anche
                       se la Luna lo nasconde per qualche giorno; altezza: i
                       giorni in cui sta almeno all'altezza minima alla fine del
                       crepuscolo civile della sera o all'inizio di quello del
                       mattino, il migliore il più alto. Ogni riga nomina il
                       criterio (in CSV e JSON i campi criterio, strumento e
                       margine_migliore)
      --giorni=N       giorni esaminati (predefinito )" +
           std::to_string(GIORNI_APPARIZIONI) + R"(, al massimo )" +
           std::to_string(MASSIMO_GIORNI) + R"()
      --altezza-minima=GRADI  altezza minima (predefinito )" +
           astro::TestoDoppio(cielo::ALTEZZA_MINIMA, ".") + R"(°); con --apparizioni
                       vuol dire --criterio altezza
      --pianeta=NOME   mercurio o venere (predefinito: entrambi)
      --grafico=FILE   scrive in FILE (.png o .svg, secondo il nome) i grafici
                       della finestra delle apparizioni per i --giorni dati:
                       elongazione con massime elongazioni e congiunzioni,
                       altezza alla fine e all'inizio del crepuscolo civile con
                       le apparizioni evidenziate, magnitudine; da solo o con
                       --apparizioni (non serve uno schermo)
      --luogo=LAT,LON[,QUOTA]  latitudine e longitudine in gradi decimali
                       (punto decimale) o in gradi e primi, nord ed est
                       positivi, o con la lettera N, S, E, O (o W): 41.9,12.5
                       oppure 33.87S,151.21E oppure 45°28'N,9°11'E; la quota
                       facoltativa in
                       metri sull'ellissoide WGS84, da )" +
           astro::TestoDoppio(QUOTA_MINIMA, ".") + " a " + astro::TestoDoppio(QUOTA_MASSIMA, ".") +
           R"(
                       (predefinita 0): 41.9,12.5,50. Senza --luogo: il luogo
                       ricordato dalla finestra delle apparizioni, altrimenti la
                       città principale del fuso orario del sistema (da tzdata,
                       con il nome e il centro del gazzettiere, come nella
                       finestra), indicata sull'errore standard
      --fuso=ZONA      fuso orario IANA, come Europe/Rome, ora legale compresa,
                       maiuscole o minuscole (predefinito: quello del sistema)
Ogni giorno locale si regola sul passaggio del Sole in meridiano di quella data:
il tramonto e la fine del crepuscolo sono i primi dopo, il sorgere e l'inizio del
crepuscolo gli ultimi prima; un evento che non avviene entro 24 ore (giorno o
notte polare, pianeta che non tramonta) manca: "—" nel testo, campo vuoto nel
CSV, null nel JSON; nel testo un evento di un'altra data locale ha accanto il
numero di giorni, come 00:12 (+1). Orari locali HH:MM nel testo, ISO 8601
con lo scarto dal Tempo Universale in CSV e JSON (2024-03-31T19:34:47+02:00).

Visibilità (con --visibilita): quando Mercurio e Venere si vedono davvero dal
luogo, con il modello della luminosità del cielo (notte, crepuscolo, giorno e
Luna), dell'estinzione e della soglia dell'occhio (Schaefer). Per ogni giorno
locale, pianeta e strumento: la finestra della sera (dal tramonto del Sole) e del
mattino (fino all'alba) in cui il pianeta si vede, dalle, alle e il momento
migliore, con altezza, azimut e direzione a quel momento e il margine (la
magnitudine limite lì meno quella del pianeta: positivo, si vede); "—" se non si
vede mai. Di giorno, con il Sole sopra )" +
           astro::TestoDoppio(cielo::ALTEZZA_SOLE_DI_GIORNO, ".") +
           R"(°: se il pianeta si vede alla sua culminazione.
Mai cercarlo muovendo binocolo o telescopio vicino al Sole.
      --visibilita     le finestre di visibilità
      --giorni=N       giorni locali (predefinito )" +
           std::to_string(GIORNI_VISIBILITA) + R"(, al massimo )" + std::to_string(MASSIMO_GIORNI) +
           R"()
      --pianeta=NOME   mercurio o venere (predefinito: entrambi)
      --strumento=S    occhio, binocolo (10x50) o telescopio:APERTURA_MM,INGR
                       (es. telescopio:100,50, un occhio); predefinito: occhio
                       nudo e binocolo
      --atmosfera=HPA,GRADI_C,UMIDITA_PERCENTO  pressione al luogo, temperatura
                       e umidità relativa (predefinito: la pressione
                       dell'atmosfera standard alla quota del luogo, 15 °C, 40 %)
      --eta=ANNI       età dell'osservatore (predefinito 36), vista normale
      --luogo=LAT,LON[,QUOTA]  il luogo, come con --osserva
      --fuso=ZONA      il fuso dell'ora locale (predefinito: quello del sistema)

Posizioni precise (con --posizioni): per ogni istante, a partire da quello dato
in Tempo Universale, una riga per corpo: Sole, Luna, Mercurio e Venere, dal 1°
gennaio 1000 al 1° gennaio 3000 (fuori: stato di uscita 1). Ascensione retta
(ore) e declinazione (gradi) apparenti, dell'equinozio e dell'equatore veri della
data, e astrometriche J2000 (ICRS); longitudine e latitudine eclittiche
apparenti; distanza dalla Terra (UA); elongazione dal Sole (positiva a est);
angolo di fase, fase; diametro apparente (") dal centro della Terra; angolo di
posizione del lembo illuminato (da nord verso est); magnitudine (Mercurio e
Venere); costellazione. Con --luogo anche ascensione retta e declinazione
topocentriche, altezza geometrica e apparente (rifrazione a 10 °C e 1010 hPa),
azimut (da nord verso est) e la direzione a parole (N, NNE, ... NO, NNO), e per
Mercurio e Venere sopra l'orizzonte la magnitudine limite lì e il margine, come
con --visibilita (con --strumento, --atmosfera ed --eta). Ciò che non vale per
un corpo (la fase del Sole) è "—" nel testo, un campo vuoto nel CSV, null nel
JSON.
      --posizioni      le posizioni precise
      --corpo=NOME     sole, luna, mercurio o venere (predefinito: tutti e quattro)
      --righe=N        N istanti (predefinito 1, al massimo )" +
           std::to_string(MASSIMO_RIGHE) + R"()
      --passo=PASSO    giorno (predefinito), ora o minuto, come la tabella
      --luogo=LAT,LON[,QUOTA]  il luogo delle grandezze topocentriche; senza
                       --luogo non ce ne sono (il luogo ricordato non vale qui)
      --fuso=ZONA      nel testo anche la data e l'ora locali della zona; CSV e
                       JSON danno l'istante in Tempo Universale (ISO 8601, Z)

Almanacco (con --eventi): gli eventi di Mercurio e Venere a partire dall'istante
dato in Tempo Universale, dal 1° gennaio 1000 al 1° gennaio 3000 (fuori: stato di
uscita 1), ciascuno al secondo, su posizioni geocentriche apparenti. Ogni evento
ha l'istante in Tempo Universale e nell'ora locale del fuso, il pianeta e, a
quell'istante, elongazione (gradi, positiva a est), magnitudine, fase e diametro
("); la separazione (gradi) dal Sole, da Venere o dalla Luna nelle congiunzioni,
la longitudine eclittica nelle stazioni.
      --eventi         l'almanacco
      --giorni=N       giorni esaminati (predefinito 365, al massimo )" +
           std::to_string(MASSIMO_GIORNI_EVENTI) + R"()
      --pianeta=NOME   mercurio o venere (predefinito: entrambi)
      --tipo=T[,T...]  solo questi eventi (predefinito: tutti):
                       massima-elongazione-est, massima-elongazione-ovest
                       (distanza angolare dal Sole massima), congiunzione-inferiore,
                       congiunzione-superiore (stessa longitudine eclittica del
                       Sole), stazionario-inizio-retrogrado,
                       stazionario-fine-retrogrado, massimo-splendore (Venere,
                       oltre 20° dal Sole), dicotomia (angolo di fase 90°),
                       perielio, afelio, congiunzione-con-venere (Mercurio),
                       congiunzione-con-la-luna (stessa ascensione retta),
                       transito (massimo del transito sul Sole);
                       prima-visibilita-serale, ultima-visibilita-serale,
                       prima-visibilita-mattutina, ultima-visibilita-mattutina
                       (a occhio nudo dal luogo, o con --strumento, --atmosfera
                       ed --eta come con --visibilita: il primo e l'ultimo
                       giorno di ogni apparizione, all'inizio della finestra
                       di quel giorno, con la fine, il momento migliore,
                       altezza, azimut, direzione e margine)
      --luogo=LAT,LON[,QUOTA]  il luogo scritto nelle descrizioni del calendario;
                       con --luogo anche le quattro visibilità (senza --luogo
                       solo se chieste con --tipo, dal luogo ricordato)
      --fuso=ZONA      il fuso dell'ora locale (predefinito: quello del sistema)

Occultazioni (con --occultazioni): le occultazioni di Mercurio e Venere da parte
della Luna viste dal luogo (la Luna sopra l'orizzonte ad almeno un contatto), a
partire dall'istante dato in Tempo Universale, dal 1° gennaio 1000 al 1° gennaio
3000 (fuori: stato di uscita 1). Per ciascuna, nell'ora locale al secondo: I
contatto (il lembo della Luna tocca il disco), II (disco tutto nascosto),
massimo, III (riappare), IV (di nuovo intero); in una radente II e III mancano.
Le altezze della Luna e del Sole a ogni momento e il cielo al massimo: giorno
(Sole sopra -6°), crepuscolo (fino a -18°) o notte.
      --occultazioni   le occultazioni
      --giorni=N       giorni esaminati (predefinito 365, al massimo )" +
           std::to_string(MASSIMO_GIORNI_EVENTI) + R"()
      --pianeta=NOME   mercurio o venere (predefinito: entrambi)
      --luogo=LAT,LON[,QUOTA]  il luogo, come con --osserva
      --fuso=ZONA      il fuso dell'ora locale (predefinito: quello del sistema)

Transiti (con --transiti): i transiti di Mercurio e Venere sul disco del Sole a
partire dall'istante dato in Tempo Universale, dal 1° gennaio 1000 al 1° gennaio
3000 (fuori: stato di uscita 1). Per ciascuno i contatti dal centro della Terra
(in Tempo Universale) e dal luogo (nell'ora locale), al secondo: I (il disco del
pianeta tocca il lembo del Sole), II (tutto dentro), massimo, III, IV (di nuovo
fuori); in un transito radente II e III mancano. La distanza minima dal centro
del Sole ("), la durata, l'altezza e l'azimut del Sole dal luogo a ogni contatto
e se il transito si vede intero, in parte o no. Senza --luogo e senza un luogo
ricordato, solo le circostanze dal centro della Terra (in Tempo Universale).
      --transiti       i transiti
      --anni=N         anni esaminati (predefinito )" +
           std::to_string(ANNI_TRANSITI) + R"(, al massimo )" +
           std::to_string(MASSIMO_ANNI_TRANSITI) + R"()
      --pianeta=NOME   mercurio o venere (predefinito: entrambi)
      --grafico=FILE   scrive in FILE (.png o .svg) il disegno del primo
                       transito: il disco del Sole con il nord in alto e l'est a
                       sinistra, il percorso del pianeta dal luogo e dal centro
                       della Terra, il pianeta a ogni contatto con l'ora locale
      --luogo=LAT,LON[,QUOTA]  il luogo, come con --osserva
      --fuso=ZONA      il fuso dell'ora locale (predefinito: quello del sistema)

Dove guardare (con --dove-guardare): il disegno dell'orizzonte dal luogo alla fine
del crepuscolo civile della sera della data locale dei cinque testi (con
--mattina all'inizio di quello del mattino, con --ora all'ora scelta): i punti
cardinali, la scala delle altezze, il Sole sotto l'orizzonte, Mercurio, Venere e
la Luna (con la sua fase) dove stanno, ciascuno con altezza e direzione, e le
stelle fino alla magnitudine 2,5 come riferimento.
      --dove-guardare=FILE  scrive il disegno in FILE (.png o .svg)
      --mattina        il crepuscolo del mattino invece di quello della sera
      --ora=HH:MM      l'ora locale del disegno, nel fuso di --fuso, quel giorno;
                       un'ora che l'orologio salta o ripete quel giorno è un
                       errore
      --luogo=LAT,LON[,QUOTA]  il luogo, come con --osserva
      --fuso=ZONA      il fuso orario (predefinito: quello del sistema)

Uscita:
      --formato=FORMATO  testo (predefinito): tabella allineata con il separatore
                       decimale della lingua dell'utente; csv o json: punto
                       decimale, valori non arrotondati accanto ai testi dei
                       pannelli; ics (con --eventi, --transiti o
                       --occultazioni): un
                       calendario iCalendar (RFC 5545), un evento per voce con
                       l'istante in UTC e un titolo in italiano
      --promemoria=MINUTI  con --formato ics, un promemoria (VALARM) MINUTI
                       prima di ogni evento (da 0 a )" +
           std::to_string(esporta::PROMEMORIA_MASSIMO) + R"(); senza,
                       nessun promemoria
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
'--' chiude le opzioni. Con un'opzione i cinque testi devono essere numeri
(punto decimale); la prima riga della tabella è l'istante dato, scritto in
minuti interi come lo scrivono i pulsanti di passo.

Esempi:
  effemeridi 24 3 2020 12 0
  effemeridi --righe 31 --passo giorno 15 12 2024 18 0
  effemeridi --cerca massima-elongazione --pianeta venere 1 1 2020 12 0
  effemeridi --formato json --righe 24 --passo ora 3 6 2020 0 0
  effemeridi --png dischi.png 3 6 2020 12 0
  effemeridi --png dischi.png --scala 2 3 6 2020 12 0
  effemeridi --osserva --righe 7 --luogo 41.9,12.5 --fuso Europe/Rome 31 3 2024 12 0
  effemeridi --apparizioni --pianeta mercurio --luogo 33.87S,151.21E
             --fuso Australia/Sydney 1 1 2025 0 0
  effemeridi --visibilita --giorni 7 --luogo 41.9,12.5 --fuso Europe/Rome
             1 3 2025 12 0
  effemeridi --grafico apparizioni.svg --luogo 41.9,12.5 --fuso Europe/Rome
             1 1 2025 12 0
  effemeridi --posizioni --luogo 41.9,12.5,50 --fuso Europe/Rome 31 3 2024 12 0
  effemeridi --posizioni --corpo venere --righe 24 --passo ora --formato csv
             1 6 2024 0 0
  effemeridi --eventi --pianeta venere --fuso Europe/Rome 1 1 2025 0 0
  effemeridi --eventi --giorni 730 --formato ics 1 1 2025 0 0 > eventi.ics
  effemeridi --occultazioni --giorni 3650 --luogo 41.9,12.5 --fuso Europe/Rome
             1 1 2020 0 0
  effemeridi --transiti --grafico transito.png --luogo 41.9,12.5 --fuso Europe/Rome
             1 1 2025 0 0
  effemeridi --dove-guardare sera.png --luogo 41.9,12.5 --fuso Europe/Rome
             2 3 2025 12 0

Stato di uscita: 0 riuscito, 1 data fuori dall'intervallo di calcolo (o
immagine, grafico o risultati non scritti), 2 errore d'uso (anche un fuso orario
sconosciuto o un luogo che manca).
)";
}

std::string TestoVersione() {
    return std::string("effemeridi (Pianeti Interni) ") + EFFEMERIDI_VERSIONE +
           "\nCopyright (C) " EFFEMERIDI_COPYRIGHT "\n"
           "Licenza GPLv3+: GNU GPL versione 3 o successiva <https://gnu.org/licenses/gpl.html>.\n"
           "Questo è software libero: si è liberi di modificarlo e ridistribuirlo.\n"
           "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.";
}

} // namespace cli
