# The layers of the sources, checked from their #include lines: each folder includes only
# folders below it, so ui/ and cli/ never include each other, and the libraries of plain
# C++ include no Qt header at all (the export library only Qt Core's, for the zone's clock).
#   cmake -DRADICE=<source tree> -DQTCORE=<QtCore's include folder> -P strati.cmake
# Fails naming every include that crosses a layer.
cmake_minimum_required(VERSION 3.25)

# A folder and the folders it may include, bottom up.
set(SOTTO_astro "")
set(SOTTO_search astro)
set(SOTTO_posizioni "")
set(SOTTO_cielo astro posizioni)
set(SOTTO_scrittura "")
set(SOTTO_luogo astro posizioni cielo)
set(SOTTO_esporta astro search posizioni cielo luogo)
set(SOTTO_disegno astro scrittura)
set(SOTTO_grafici astro search posizioni cielo luogo scrittura disegno)
set(SOTTO_cli astro search posizioni cielo luogo scrittura esporta disegno grafici)
set(SOTTO_ui astro search posizioni cielo luogo scrittura esporta disegno grafici)
set(SOTTO_app astro search posizioni cielo luogo scrittura esporta disegno grafici ui)
# Plain C++: no Qt. Qt Core only.
set(SENZA_QT astro search posizioni cielo)
set(SOLO_QTCORE esporta)

if(NOT RADICE OR NOT QTCORE)
    message(FATAL_ERROR "uso: cmake -DRADICE=<sorgenti> -DQTCORE=<cartella di QtCore> -P strati.cmake")
endif()

set(violazioni "")
foreach(cartella astro search posizioni cielo scrittura luogo esporta disegno grafici cli ui app)
    file(GLOB_RECURSE sorgenti "${RADICE}/${cartella}/*.h" "${RADICE}/${cartella}/*.cpp")
    foreach(sorgente IN LISTS sorgenti)
        file(STRINGS "${sorgente}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        file(RELATIVE_PATH nome "${RADICE}" "${sorgente}")
        foreach(riga IN LISTS righe)
            if(riga MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
                set(incluso "${CMAKE_MATCH_1}")
                if(NOT incluso STREQUAL cartella AND DEFINED SOTTO_${incluso}
                   AND NOT incluso IN_LIST SOTTO_${cartella})
                    list(APPEND violazioni "${nome}: ${cartella}/ non include ${incluso}/ (${riga})")
                endif()
            elseif(riga MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z0-9_/]*)>")
                set(incluso "${CMAKE_MATCH_1}")
                if(cartella IN_LIST SENZA_QT)
                    list(APPEND violazioni "${nome}: ${cartella}/ è senza Qt (${riga})")
                elseif(cartella IN_LIST SOLO_QTCORE AND NOT EXISTS "${QTCORE}/${incluso}")
                    list(APPEND violazioni "${nome}: ${cartella}/ usa solo Qt Core (${riga})")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(violazioni)
    list(JOIN violazioni "\n" testo)
    message(FATAL_ERROR "inclusioni che attraversano gli strati:\n${testo}")
endif()
