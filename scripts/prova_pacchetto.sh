#!/usr/bin/env bash
# Given: Pianeti Interni's .deb. As root, on a system without the build packages (run by
# scripts/debian13.sh in a fresh minimal tree): installs it with apt, its dependencies and
# recommendations from the archive; checks that effemeridi computes the worked example
# and that each window keeps running for a few seconds on Qt's offscreen platform; purges
# the package and checks that none of its files remain.
#   scripts/prova_pacchetto.sh pianeti-interni_0.1.0_amd64.deb
set -euo pipefail
deb="$(realpath "$1")"

apt-get update -qq
apt-get install -y -qq "$deb"

effemeridi --version | head -1
esempio="$(LC_ALL=C effemeridi 24 3 2020 12 0 | head -1)"
if [ "$esempio" != 7.33 ]; then
    echo "effemeridi 24 3 2020 12 0: '$esempio', atteso 7.33" >&2
    exit 1
fi

# A window that ends before the timeout (124) failed to start or crashed.
for programma in pianeti-interni pianeti-apparizioni; do
    esito=0
    QT_QPA_PLATFORM=offscreen timeout 5 "$programma" || esito=$?
    if [ "$esito" -ne 124 ]; then
        echo "$programma: uscito con $esito prima di 5 secondi" >&2
        exit 1
    fi
    echo "$programma: aperto per 5 secondi"
done

installati="$(dpkg -L pianeti-interni)"
apt-get purge -y -qq pianeti-interni
rimasti=()
while IFS= read -r f; do
    if [ -e "$f" ] && [ ! -d "$f" ]; then rimasti+=("$f"); fi
done <<<"$installati"
if [ ${#rimasti[@]} -gt 0 ]; then
    echo "rimasti dopo la rimozione: ${rimasti[*]}" >&2
    exit 1
fi
echo "pianeti-interni: installato, eseguito e rimosso"
