# `cpack -G DEB` into a scratch folder: one .deb holding exactly the expected files under
# /usr, in section science, depending on Qt Widgets (found by dpkg-shlibdeps) and on the
# Qt platform plugins (named by hand).
# Given: -DCPACK=<cpack program> -DCOSTRUZIONE=<build tree> -DCARTELLA=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/attesi.cmake)

file(REMOVE_RECURSE ${CARTELLA})
esegui_o_ferma("cpack" ${CPACK} -G DEB --config ${COSTRUZIONE}/CPackConfig.cmake -B ${CARTELLA})
file(GLOB pacchetti ${CARTELLA}/*.deb)
list(LENGTH pacchetti quanti)
if(NOT quanti EQUAL 1)
    message(FATAL_ERROR "attesa una .deb in ${CARTELLA}, trovate ${quanti}")
endif()

esegui_o_ferma("dpkg-deb -c" dpkg-deb -c ${pacchetti})
string(REGEX MATCHALL "\\./usr/[^\n]*[^/]\n" righe "${uscita}")
set(trovati)
foreach(riga IN LISTS righe)
    string(REGEX REPLACE "^\\./usr/(.*)\n$" "\\1" percorso "${riga}")
    list(APPEND trovati ${percorso})
endforeach()
list(SORT trovati)
confronta_file("dpkg-deb -c" "${trovati}")

esegui_o_ferma("dpkg-deb -f" dpkg-deb -f ${pacchetti} Package Section Depends)
foreach(campo "Package: pianeti-interni\n" "Section: science\n" "[ ,]libqt6widgets6[ ,(\n]"
        "[ ,]qt6-qpa-plugins[ ,(\n]" "[ ,]libc6[ ,(\n]")
    if(NOT uscita MATCHES "${campo}")
        message(FATAL_ERROR "campo di controllo mancante (${campo}):\n${uscita}")
    endif()
endforeach()
