# effemeridi with its standard output on /dev/full, in every mode that writes results: each
# run must end in exit code 1 and one Italian line on standard error, never in 0 with a lost
# table. Prints SALTATO (the test is skipped) where the system has no /dev/full.
# Given: -DPROGRAMMA=<effemeridi>.
if(NOT EXISTS /dev/full)
    message("SALTATO: /dev/full non c'è")
    return()
endif()
set(MESSAGGIO "effemeridi: impossibile scrivere i risultati sull'uscita standard \\(disco pieno o uscita chiusa\\)\n$")
set(errori "")
# Each case: its arguments joined by "|". Small outputs (the version, the eight texts) fail
# only when flushed at the end; the long ones while they are written.
foreach(caso IN ITEMS
        "--righe|1000|--formato|csv|1|1|2020|0|0"
        "--righe|5|1|1|2020|0|0"
        "1|1|2020|0|0"
        "--version"
        "--help"
        "--cerca|congiunzione|--formato|json|1|1|2020|0|0"
        "--osserva|--luogo|41.9,12.5|--fuso|Europe/Rome|1|1|2020|0|0"
        "--osserva|--righe|400|--formato|csv|--luogo|41.9,12.5|--fuso|Europe/Rome|1|1|2020|0|0"
        "--apparizioni|--luogo|41.9,12.5|--fuso|Europe/Rome|1|1|2020|0|0"
        "--posizioni|--luogo|41.9,12.5|--fuso|Europe/Rome|1|1|2020|0|0"
        "--posizioni|--righe|300|--passo|ora|--formato|csv|1|1|2020|0|0"
        "--eventi|--fuso|Europe/Rome|1|1|2020|0|0"
        "--eventi|--giorni|3650|--formato|ics|--fuso|Europe/Rome|1|1|2020|0|0"
        "--transiti|--anni|100|--luogo|41.9,12.5|--fuso|Europe/Rome|--formato|json|1|1|2000|0|0"
        "--transiti|--anni|100|--formato|ics|--luogo|41.9,12.5|--fuso|Europe/Rome|1|1|2000|0|0"
        "--occultazioni|--giorni|3650|--luogo|41.9,12.5|--fuso|Europe/Rome|1|1|2020|0|0")
    string(REPLACE "|" ";" argomenti "${caso}")
    # The same run to a file first: it must succeed, so the failure below is the output's.
    execute_process(COMMAND ${PROGRAMMA} ${argomenti} RESULT_VARIABLE esito
                    OUTPUT_VARIABLE uscita ERROR_VARIABLE errore)
    if(NOT esito EQUAL 0 OR uscita STREQUAL "")
        string(APPEND errori "${caso}: senza /dev/full esito ${esito}\n${errore}\n")
        continue()
    endif()
    execute_process(COMMAND ${PROGRAMMA} ${argomenti} RESULT_VARIABLE esito
                    OUTPUT_FILE /dev/full ERROR_VARIABLE errore)
    if(NOT esito EQUAL 1 OR NOT errore MATCHES "^${MESSAGGIO}")
        string(APPEND errori "${caso} > /dev/full: esito ${esito}, errore '${errore}'\n")
    endif()
endforeach()
if(errori)
    message(FATAL_ERROR "${errori}")
endif()
