# effemeridi --dove-guardare end to end: the horizon of Rome's evening and morning twilight
# as PNG and SVG, and at a local time asked for with --ora; the usage errors (a name that is
# neither, --mattina alone, an option of another form, an impossible time, a time the clock
# skips or repeats that day) with exit 2; a day without civil twilight and a folder that is
# not there with exit 1, and no file left in either case.
# Given: -DPROGRAMMA=<effemeridi> -DCARTELLA=<scratch folder>.
file(REMOVE_RECURSE ${CARTELLA})
file(MAKE_DIRECTORY ${CARTELLA})
set(ROMA --luogo 41.9,12.5 --fuso Europe/Rome)

# Given: the expected exit code, then the arguments. Runs effemeridi; sets `errori` in the
# caller to its standard error. Nothing may go to standard output.
function(esegui atteso)
    execute_process(COMMAND ${PROGRAMMA} ${ARGN}
                    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE errore)
    if(NOT esito EQUAL atteso)
        message(FATAL_ERROR "${ARGN}: esito ${esito}, atteso ${atteso}\n${errore}")
    endif()
    if(NOT uscita STREQUAL "")
        message(FATAL_ERROR "${ARGN} scrive sull'uscita:\n${uscita}")
    endif()
    set(errori "${errore}" PARENT_SCOPE)
endfunction()

# Given: a file and a regular expression. Fails unless standard error has the expression on
# a line of its own (whatever a library writes before it) and the file does not exist.
function(rifiutato file espressione)
    if(NOT errori MATCHES "(^|\n)effemeridi: ${espressione}")
        message(FATAL_ERROR "${file}: ${errori}")
    endif()
    if(EXISTS ${file})
        message(FATAL_ERROR "${file} scritto")
    endif()
endfunction()

esegui(0 --dove-guardare ${CARTELLA}/sera.png ${ROMA} 1 3 2025 12 0)
file(READ ${CARTELLA}/sera.png firma LIMIT 24 HEX)
# The PNG signature, then the header's width and height: 2000 x 1120 pixels.
if(NOT firma STREQUAL "89504e470d0a1a0a0000000d49484452000007d000000460")
    message(FATAL_ERROR "sera.png: non è un PNG di 2000 x 1120: ${firma}")
endif()

esegui(0 ${ROMA} 1 3 2025 12 0 --mattina --dove-guardare=${CARTELLA}/mattina.SVG)
file(READ ${CARTELLA}/mattina.SVG svg)
foreach(parte "<svg" "Dove guardare da 41,90° N, 12,50° E: sabato 1 marzo 2025, inizio del"
        "Venere" "Mercurio" "Sole" "</svg>")
    if(NOT svg MATCHES "${parte}")
        message(FATAL_ERROR "mattina.SVG: manca ${parte}")
    endif()
endforeach()

esegui(2 --dove-guardare ${CARTELLA}/cielo.gif ${ROMA} 1 3 2025 12 0)
rifiutato(${CARTELLA}/cielo.gif "--dove-guardare vuole il nome di un file .png o .svg")
esegui(2 --mattina ${ROMA} --osserva 1 3 2025 12 0)
rifiutato(${CARTELLA}/nessuno.png "--mattina vale solo con --dove-guardare")
esegui(2 --dove-guardare ${CARTELLA}/righe.png --righe 3 ${ROMA} 1 3 2025 12 0)
rifiutato(${CARTELLA}/righe.png "--righe non vale con --dove-guardare")

# --ora: the picture at that local time, the Sun's altitude in the heading.
esegui(0 --dove-guardare ${CARTELLA}/ora.svg ${ROMA} --ora 18:30 1 3 2025 12 0)
file(READ ${CARTELLA}/ora.svg svg)
if(NOT svg MATCHES "sabato 1 marzo 2025 alle 18:30 \\(Europe/Rome\\), Sole a −6,[0-9]°")
    message(FATAL_ERROR "ora.svg: manca l'ora nel titolo")
endif()
foreach(caso "25:00" "12:61" "24:00" "7" "1230" "07:5" "-1:00" "ab:cd" "")
    esegui(2 --dove-guardare ${CARTELLA}/ora_${caso}.png ${ROMA} --ora=${caso} 1 3 2025 12 0)
    rifiutato(${CARTELLA}/ora_${caso}.png
              "--ora vuole un'ora del giorno HH:MM, da 00:00 a 23:59: '${caso}'")
endforeach()
esegui(2 --dove-guardare ${CARTELLA}/salto.png ${ROMA} --ora 02:30 29 3 2026 12 0)
rifiutato(${CARTELLA}/salto.png
          "le 02:30 del 29 marzo 2026 non esistono nel fuso orario Europe/Rome: quel giorno l'orologio va avanti di un'ora")
esegui(2 --dove-guardare ${CARTELLA}/doppia.png ${ROMA} --ora 02:30 25 10 2026 12 0)
rifiutato(${CARTELLA}/doppia.png
          "le 02:30 del 25 ottobre 2026 si ripetono due volte nel fuso orario Europe/Rome: quel giorno l'orologio torna indietro di un'ora")
esegui(2 --dove-guardare ${CARTELLA}/howe.png --luogo -31.55,159.08 --fuso Australia/Lord_Howe
       --ora 01:45 5 4 2026 12 0)
rifiutato(${CARTELLA}/howe.png "le 01:45 del 5 aprile 2026 si ripetono due volte .*mezz'ora")
esegui(0 --dove-guardare ${CARTELLA}/dopo.png ${ROMA} --ora 03:00 25 10 2026 12 0)
esegui(2 --ora 18:30 ${ROMA} --osserva 1 3 2025 12 0)
rifiutato(${CARTELLA}/nessuno.png "--ora vale solo con --dove-guardare")
esegui(2 --dove-guardare ${CARTELLA}/mattina_ora.png --mattina --ora 06:00 ${ROMA} 1 3 2025 12 0)
rifiutato(${CARTELLA}/mattina_ora.png "--ora sceglie già il momento")

# Tromsø at midsummer: the Sun never goes 6 degrees down.
esegui(1 --dove-guardare ${CARTELLA}/tromso.png --luogo 69.65,18.96 --fuso Europe/Oslo
       21 6 2025 12 0)
rifiutato(${CARTELLA}/tromso.png "nessuna fine del crepuscolo civile la sera del 21 giugno 2025")
esegui(1 --dove-guardare ${CARTELLA}/manca/sera.svg ${ROMA} 1 3 2025 12 0)
rifiutato(${CARTELLA}/manca/sera.svg "impossibile scrivere")
