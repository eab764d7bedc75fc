# effemeridi --grafico end to end: a PNG and an SVG of the charts for Rome, and the usage
# error of a name that is neither.
# Given: -DPROGRAMMA=<effemeridi> -DCARTELLA=<scratch folder>.
file(REMOVE_RECURSE ${CARTELLA})
file(MAKE_DIRECTORY ${CARTELLA})
set(LUOGO --luogo 41.9,12.4833 --fuso Europe/Rome)

# Given: the file and the expected exit code. Runs effemeridi on Rome's year from 1 January
# 2025; sets `errori` in the caller to its standard error.
function(grafico file atteso)
    execute_process(COMMAND ${PROGRAMMA} --grafico ${file} ${LUOGO} 1 1 2025 12 0
                    RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE errore)
    if(NOT esito EQUAL atteso)
        message(FATAL_ERROR "--grafico ${file}: esito ${esito}, atteso ${atteso}\n${errore}")
    endif()
    if(NOT uscita STREQUAL "")
        message(FATAL_ERROR "--grafico ${file} scrive sull'uscita:\n${uscita}")
    endif()
    set(errori "${errore}" PARENT_SCOPE)
endfunction()

grafico(${CARTELLA}/roma.png 0)
file(READ ${CARTELLA}/roma.png firma LIMIT 24 HEX)
# The PNG signature, then the header's width and height: 2400 x 1700 pixels.
if(NOT firma STREQUAL "89504e470d0a1a0a0000000d4948445200000960000006a4")
    message(FATAL_ERROR "roma.png: non è un PNG di 2400 x 1700: ${firma}")
endif()

grafico(${CARTELLA}/roma.SVG 0)
file(READ ${CARTELLA}/roma.SVG svg)
foreach(parte "<svg" "Mercurio e Venere da 41,90° N, 12,48° E \\(Europe/Rome\\)"
        "Elongazione dal Sole" "Magnitudine" "</svg>")
    if(NOT svg MATCHES "${parte}")
        message(FATAL_ERROR "roma.SVG: manca ${parte}")
    endif()
endforeach()

grafico(${CARTELLA}/roma.gif 2)
# One line of its own among whatever a library writes before it.
if(NOT errori MATCHES "(^|\n)effemeridi: --grafico vuole il nome di un file .png o .svg")
    message(FATAL_ERROR "roma.gif: ${errori}")
endif()
if(EXISTS ${CARTELLA}/roma.gif)
    message(FATAL_ERROR "roma.gif scritto")
endif()
