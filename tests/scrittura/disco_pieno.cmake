# effemeridi --grafico (SVG and PNG), --png and --dove-guardare on a 64 KiB disk with too
# little room: exit code 1, one Italian line on standard error, nothing on standard output,
# the earlier file of that name as it was and no other file left. The disk is a tmpfs
# mounted here and unmounted at the end whatever happens; without the right to mount it
# the test prints SALTATO and is skipped.
# Given: -DPROGRAMMA=<effemeridi> -DCARTELLA=<an empty folder to mount on>.
file(MAKE_DIRECTORY ${CARTELLA})
execute_process(COMMAND mount -t tmpfs -o size=64k tmpfs ${CARTELLA}
                RESULT_VARIABLE montato ERROR_VARIABLE perche)
if(NOT montato EQUAL 0)
    message("SALTATO: non si può montare un tmpfs (${perche})")
    return()
endif()

set(errori "")
# Given: the file's name, the bytes to leave free and effemeridi's arguments besides it.
# Writes an earlier file of that name, fills the disk, runs effemeridi; appends to
# `errori` in the caller whatever went otherwise than it should.
function(disco_pieno nome liberi)
    set(file ${CARTELLA}/${nome})
    file(WRITE ${file} "il file di prima\n")
    # The earlier file takes one page of 4 KiB.
    math(EXPR riempimento "64 * 1024 - 4096 - ${liberi}")
    execute_process(COMMAND head -c ${riempimento} /dev/zero
                    OUTPUT_FILE ${CARTELLA}/riempimento ERROR_QUIET)
    execute_process(COMMAND ${PROGRAMMA} ${ARGN} RESULT_VARIABLE esito
                    OUTPUT_VARIABLE uscita ERROR_VARIABLE errore)
    file(READ ${file} contenuto)
    file(GLOB voci LIST_DIRECTORIES true RELATIVE ${CARTELLA} ${CARTELLA}/* ${CARTELLA}/.*)
    list(SORT voci)
    set(attese ${nome} riempimento)
    list(SORT attese)
    set(qui "")
    if(NOT esito EQUAL 1)
        string(APPEND qui "esito ${esito}; ")
    endif()
    if(NOT errore STREQUAL "effemeridi: impossibile scrivere ${file}: spazio esaurito sul disco\n")
        string(APPEND qui "errore '${errore}'; ")
    endif()
    if(NOT uscita STREQUAL "")
        string(APPEND qui "uscita '${uscita}'; ")
    endif()
    if(NOT contenuto STREQUAL "il file di prima\n")
        string(APPEND qui "il file di prima è cambiato; ")
    endif()
    if(NOT voci STREQUAL attese)
        string(APPEND qui "nella cartella: ${voci}; ")
    endif()
    if(qui)
        set(errori "${errori}${nome} con ${liberi} byte liberi: ${qui}\n" PARENT_SCOPE)
    endif()
    file(REMOVE ${file} ${CARTELLA}/riempimento)
endfunction()

set(ROMA --luogo 41.9,12.4833 --fuso Europe/Rome 1 1 2025 12 0)
# 44 KiB free against an SVG of about 50 KiB and a PNG of some hundreds.
disco_pieno(grafico.svg 45056 --grafico ${CARTELLA}/grafico.svg ${ROMA})
disco_pieno(grafico.png 45056 --grafico ${CARTELLA}/grafico.png ${ROMA})
# A full disk against the picture boxes of about 11 KiB.
disco_pieno(dischi.png 0 --png ${CARTELLA}/dischi.png 24 3 2020 12 0)
# The horizon of a twilight, a PNG of some tens of KiB and an SVG of some, on a full disk.
disco_pieno(sera.png 0 --dove-guardare ${CARTELLA}/sera.png ${ROMA})
disco_pieno(mattina.svg 0 --dove-guardare ${CARTELLA}/mattina.svg --mattina ${ROMA})

execute_process(COMMAND umount ${CARTELLA})
if(errori)
    message(FATAL_ERROR "${errori}")
endif()
