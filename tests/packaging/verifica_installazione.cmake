# `cmake --install` into a scratch DESTDIR: exactly the expected files, PNG icons of the
# sizes their folders name, a menu entry and metainfo that pass Debian's validators and
# that name the installed program and icon.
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
    set(png ${USR}/share/icons/hicolor/${lato}x${lato}/apps/${ID_APPLICAZIONE}.png)
    esegui_o_ferma("file ${png}" file -b ${png})
    if(NOT uscita MATCHES "^PNG image data, ${lato} x ${lato},")
        message(FATAL_ERROR "${png}: ${uscita}")
    endif()
endforeach()

set(desktop ${USR}/share/applications/${ID_APPLICAZIONE}.desktop)
set(metainfo ${USR}/share/metainfo/${ID_APPLICAZIONE}.metainfo.xml)
esegui_o_ferma("desktop-file-validate" desktop-file-validate ${desktop})
esegui_o_ferma("appstreamcli validate" appstreamcli validate --no-net ${metainfo})

# The menu entry starts the installed program with the installed icon, and is matched to
# its window by the executable's name (X11 WM_CLASS, Wayland app id); the metainfo
# launches that entry.
file(READ ${desktop} voce)
foreach(riga "Exec=pianeti-interni" "Icon=${ID_APPLICAZIONE}" "Name=Pianeti Interni"
        "StartupWMClass=pianeti-interni"
        "Categories=Education;Science;Astronomy;")
    string(FIND "${voce}" "\n${riga}\n" dove)
    if(dove EQUAL -1)
        message(FATAL_ERROR "${desktop}: manca la riga ${riga}")
    endif()
endforeach()
file(READ ${metainfo} componente)
string(FIND "${componente}" "<launchable type=\"desktop-id\">${ID_APPLICAZIONE}.desktop</launchable>" dove)
if(dove EQUAL -1)
    message(FATAL_ERROR "${metainfo}: launchable diverso da ${ID_APPLICAZIONE}.desktop")
endif()
