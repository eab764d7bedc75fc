# `cmake --install` into a scratch DESTDIR: exactly the expected files, PNG icons of the
# sizes their folders name, a menu entry and metainfo that pass Debian's validators (but for
# the missing homepage) and that name the installed program and icon.
# Given: -DCOSTRUZIONE=<build tree> -DRADICE=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/attesi.cmake)

file(REMOVE_RECURSE ${RADICE})
esegui_o_ferma("cmake --install"
    ${CMAKE_COMMAND} -E env DESTDIR=${RADICE} ${CMAKE_COMMAND} --install ${COSTRUZIONE} --prefix /usr)
set(USR ${RADICE}/usr)
file(GLOB_RECURSE trovati RELATIVE ${USR} ${USR}/*)
list(SORT trovati)
confronta_file("cmake --install" "${trovati}")

foreach(lato IN LISTS LATI_ICONA)
    foreach(id ${ID_APPLICAZIONE} ${ID_APPARIZIONI})
        set(png ${USR}/share/icons/hicolor/${lato}x${lato}/apps/${id}.png)
        esegui_o_ferma("file ${png}" file -b ${png})
        if(NOT uscita MATCHES "^PNG image data, ${lato} x ${lato},")
            message(FATAL_ERROR "${png}: ${uscita}")
        endif()
    endforeach()
endforeach()

set(metainfo ${USR}/share/metainfo/${ID_APPLICAZIONE}.metainfo.xml)
# Debian's AppStream validator, its issues read one by one. The project has no web page, so
# the one warning accepted is the missing homepage (AppStream 1.0, Debian 13); AppStream
# before 1.0 (Debian 12) does not know the developer element yet and says so as an info.
esegui_o_ferma("appstreamcli --version" appstreamcli --version)
string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" versione_appstream "${uscita}")
set(accettate "W: ${ID_APPLICAZIONE}:~: url-homepage-missing")
if(versione_appstream VERSION_LESS 1.0)
    list(APPEND accettate "I: ${ID_APPLICAZIONE}:[0-9]+: unknown-tag developer")
endif()
execute_process(COMMAND appstreamcli validate --no-net ${metainfo}
    RESULT_VARIABLE esito OUTPUT_VARIABLE testo ERROR_VARIABLE errori)
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" segnalazioni "${testo}${errori}")
foreach(segnalazione IN LISTS segnalazioni)
    string(STRIP "${segnalazione}" segnalazione)
    set(accettata FALSE)
    foreach(modello IN LISTS accettate)
        if(segnalazione MATCHES "^${modello}$")
            set(accettata TRUE)
        endif()
    endforeach()
    if(NOT accettata)
        message(FATAL_ERROR "appstreamcli validate ${versione_appstream}: ${segnalazione}\n"
            "${testo}${errori}")
    endif()
endforeach()
# A failure with no issue named is the validator's own.
if(NOT esito EQUAL 0 AND NOT segnalazioni)
    message(FATAL_ERROR "appstreamcli validate (esito ${esito}):\n${testo}${errori}")
endif()
file(READ ${metainfo} componente)
# The licence by its SPDX identifier, and no address that does not exist.
foreach(riga "<project_license>GPL-3.0-or-later</project_license>"
        "<metadata_license>CC0-1.0</metadata_license>")
    string(FIND "${componente}" "${riga}" dove)
    if(dove EQUAL -1)
        message(FATAL_ERROR "${metainfo}: manca ${riga}")
    endif()
endforeach()
if(componente MATCHES "<url|<screenshot|https?:")
    message(FATAL_ERROR "${metainfo}: un indirizzo:\n${componente}")
endif()

# Each menu entry starts its installed program with its installed icon, and is matched to
# its window by the executable's name (X11 WM_CLASS, Wayland app id); the one metainfo
# launches both entries.
foreach(voce_programma "${ID_APPLICAZIONE}|pianeti-interni|Pianeti Interni"
        "${ID_APPARIZIONI}|pianeti-apparizioni|Apparizioni di Mercurio e Venere")
    string(REPLACE "|" ";" campi "${voce_programma}")
    list(GET campi 0 id)
    list(GET campi 1 programma)
    list(GET campi 2 nome)
    set(desktop ${USR}/share/applications/${id}.desktop)
    esegui_o_ferma("desktop-file-validate" desktop-file-validate ${desktop})
    file(READ ${desktop} voce)
    foreach(riga "Exec=${programma}" "Icon=${id}" "Name=${nome}" "StartupWMClass=${programma}"
            "Categories=Education;Science;Astronomy;")
        string(FIND "${voce}" "\n${riga}\n" dove)
        if(dove EQUAL -1)
            message(FATAL_ERROR "${desktop}: manca la riga ${riga}")
        endif()
    endforeach()
    string(FIND "${componente}" "<launchable type=\"desktop-id\">${id}.desktop</launchable>" dove)
    if(dove EQUAL -1)
        message(FATAL_ERROR "${metainfo}: manca il launchable ${id}.desktop")
    endif()
endforeach()
