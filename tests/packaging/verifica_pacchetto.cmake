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

esegui_o_ferma("dpkg-deb -f" dpkg-deb -f ${pacchetti} Package Section Depends Recommends
    Maintainer)
foreach(campo "Package: pianeti-interni\n" "Section: science\n" "[ ,]libqt6widgets6[ ,(\n]"
        "[ ,]qt6-qpa-plugins[ ,(\n]" "[ ,]libc6[ ,(\n]" "Recommends: qt6-wayland\n"
        "Maintainer: Sviluppatori di Pianeti Interni\n")
    if(NOT uscita MATCHES "${campo}")
        message(FATAL_ERROR "campo di controllo mancante (${campo}):\n${uscita}")
    endif()
endforeach()

# No address that does not exist: no homepage, no e-mail for the maintainer.
esegui_o_ferma("dpkg-deb -I" dpkg-deb -I ${pacchetti})
if(uscita MATCHES "Homepage:|@")
    message(FATAL_ERROR "indirizzo nel pacchetto:\n${uscita}")
endif()

# The licence in Debian's machine-readable copyright format.
set(estratto ${CARTELLA}/estratto)
esegui_o_ferma("dpkg-deb -x" dpkg-deb -x ${pacchetti} ${estratto})
file(READ ${estratto}/usr/share/doc/pianeti-interni/copyright copyright)
foreach(riga "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "\nFiles: \\*\nCopyright: [0-9]+ Sviluppatori di Pianeti Interni\nLicense: GPL-3.0-or-later\n"
        "\nLicense: GPL-3.0-or-later\n [^\n]+\n"
        "\n On Debian systems, the complete text of the GNU General Public License\n version 3 can be found in \"/usr/share/common-licenses/GPL-3\".\n$")
    if(NOT copyright MATCHES "${riga}")
        message(FATAL_ERROR "copyright: manca ${riga}:\n${copyright}")
    endif()
endforeach()
