# `cpack -G DEB` into a scratch folder: one .deb holding exactly the expected files under
# /usr, in section science, depending on Qt Widgets and Gui (found by dpkg-shlibdeps; Gui
# holds the platform plugins) and on Qt's Italian texts and the fonts (named by hand),
# every dependency a package of the release that built it.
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
        "[ ,]libqt6gui6[ ,(\n]" "[ ,]libc6[ ,(\n]" "[ ,]qt6-translations-l10n[ ,(\n]"
        "[ ,]fonts-dejavu-extra[ ,(\n]" "Recommends: qt6-wayland\n"
        "Maintainer: Sviluppatori di Pianeti Interni\n")
    if(NOT uscita MATCHES "${campo}")
        message(FATAL_ERROR "campo di controllo mancante (${campo}):\n${uscita}")
    endif()
endforeach()

# Every package depended on or recommended is one of this release, under its name here:
# the build needed them all, so each is installed (one of its alternatives, if any).
string(REGEX MATCHALL "(Depends|Recommends): [^\n]*" relazioni "${uscita}")
string(REGEX REPLACE "(Depends|Recommends): " "" relazioni "${relazioni}")
string(REPLACE "," ";" relazioni "${relazioni}")
foreach(relazione IN LISTS relazioni)
    string(REGEX REPLACE "\\([^)]*\\)" "" relazione "${relazione}")
    string(REPLACE "|" ";" alternative "${relazione}")
    set(installata FALSE)
    foreach(nome IN LISTS alternative)
        string(STRIP "${nome}" nome)
        execute_process(COMMAND dpkg-query -W "-f=\${Status}" ${nome}
            OUTPUT_VARIABLE stato ERROR_QUIET)
        if(stato MATCHES "install ok installed")
            set(installata TRUE)
        endif()
    endforeach()
    if(NOT installata)
        message(FATAL_ERROR "dipendenza non installata in questo sistema: ${relazione}")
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
