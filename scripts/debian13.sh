#!/usr/bin/env bash
# Pianeti Interni on Debian 13 (trixie), from the host, as root: in a minimal trixie tree
# made with debootstrap, a clone of this checkout (HEAD, or the revision given) runs the
# README's test command, ./test.sh (every test, the sanitizers, valgrind and the fuzz
# targets included), then makes its Debian package from that build with dpkg-buildpackage
# and runs lintian on it (scripts/pacchetto.sh); the .deb is then installed with apt into a
# fresh copy of the minimal tree, both programs are run and it is removed.
#
# Trees, under ALBERI (default /var/cache/pianeti-interni, outside the clone), made once
# and reused; a tree whose making was interrupted is made again:
#   trixie-minbase   `debootstrap --variant=minbase trixie`, from deb.debian.org only;
#   trixie           a copy of it with the build packages (scripts/common.sh), the clone
#                    in /root/pianeti-interni, its packages beside it in /root, and a
#                    ccache that makes later runs faster;
#   trixie-prova     a copy made for each run to install the .deb into, removed after.
#   scripts/debian13.sh [REVISION]     REVISION: a commit of this checkout, HEAD if none
#   scripts/debian13.sh --alberi       only the trees and the build packages, nothing built
#                                      (CI makes them while the host builds: mostly downloads)
#   ALBERI=/altrove scripts/debian13.sh
source "$(dirname "$0")/common.sh"
ALBERI="${ALBERI:-/var/cache/pianeti-interni}"
MINBASE="$ALBERI/trixie-minbase"
COSTRUZIONE="$ALBERI/trixie"
PROVA="$ALBERI/trixie-prova"
ARCHIVIO=http://deb.debian.org/debian
CLONE=/root/pianeti-interni
SOLO_ALBERI=false
if [ "${1:-}" = --alberi ]; then
    SOLO_ALBERI=true
    shift
fi
REVISIONE="${1:-HEAD}"

if [ "$(id -u)" -ne 0 ]; then
    echo "debian13.sh: serve root (debootstrap, chroot, mount)" >&2
    exit 1
fi
install_missing debootstrap

# Given: a tree. Unmounts its /dev/pts, /dev and /proc where they are mounted.
smonta() {
    local punto
    for punto in "$1/dev/pts" "$1/dev" "$1/proc"; do
        if mountpoint -q "$punto"; then
            umount "$punto" || umount -l "$punto"
        fi
    done
}

# Given: a tree. Mounts a /proc and the host's /dev and /dev/pts (apt's terminal log) into it.
monta() {
    mountpoint -q "$1/proc" || mount -t proc proc "$1/proc"
    mountpoint -q "$1/dev" || mount --bind /dev "$1/dev"
    mountpoint -q "$1/dev/pts" || mount --bind /dev/pts "$1/dev/pts"
}

# Given: a tree. Removes it, after unmounting what a stopped run left mounted in it.
rimuovi_albero() {
    [ -e "$1" ] || return 0
    smonta "$1"
    rm -rf --one-file-system "$1"
}

# Given: a tree and a command. Runs the command as root inside the tree, in an environment
# of its own (nothing of the host's PATH, locale or Qt settings).
in_albero() {
    local albero="$1"
    shift
    chroot "$albero" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive "$@"
}

# Given: a tree, a making command run with the tree's path as its last argument. Makes the
# tree under a temporary name and gives it its name only when the command succeeded.
fai_albero() {
    local albero="$1"
    shift
    [ -d "$albero" ] && return 0
    rimuovi_albero "$albero.parziale"
    "$@" "$albero.parziale"
    mv "$albero.parziale" "$albero"
}

# Given: a tree path. Copies the minimal tree there.
copia_minbase() {
    cp -a "$MINBASE" "$1"
}

# Given: a tree path. debootstrap's minimal trixie, with the release's updates and
# security archives beside the main one, as an installed Debian 13 has them.
debootstrap_trixie() {
    debootstrap --variant=minbase trixie "$1" "$ARCHIVIO"
    cat >"$1/etc/apt/sources.list" <<EOF
deb $ARCHIVIO trixie main
deb $ARCHIVIO trixie-updates main
deb http://security.debian.org/debian-security trixie-security main
EOF
}

trap 'smonta "$COSTRUZIONE"; smonta "$PROVA"; rimuovi_albero "$PROVA"' EXIT
trap 'exit 130' INT TERM

inizio=$(date +%s)
fai_albero "$MINBASE" debootstrap_trixie
fai_albero "$COSTRUZIONE" copia_minbase
tempo "alberi" "$inizio"

# The clone: the revision of this checkout, as committed.
passo=$(date +%s)
rm -rf --one-file-system "$COSTRUZIONE$CLONE"
# dpkg-buildpackage writes the packages beside the clone: none of an earlier run is kept.
rm -f "$COSTRUZIONE$(dirname "$CLONE")"/pianeti-interni_* \
    "$COSTRUZIONE$(dirname "$CLONE")"/pianeti-interni-dbgsym_*
git clone --quiet --no-hardlinks "$ROOT" "$COSTRUZIONE$CLONE"
git -C "$COSTRUZIONE$CLONE" checkout --quiet --detach "$(git -C "$ROOT" rev-parse "$REVISIONE")"
echo "== clone: $(git -C "$COSTRUZIONE$CLONE" log -1 --format='%h %s')"

monta "$COSTRUZIONE"
# An interrupted run may have left dpkg half way.
in_albero "$COSTRUZIONE" dpkg --configure -a
if $SOLO_ALBERI; then
    in_albero "$COSTRUZIONE" "$CLONE/scripts/costruisci_pacchetto.sh" --pacchetti
    tempo "totale" "$inizio"
    exit 0
fi
in_albero "$COSTRUZIONE" "$CLONE/scripts/costruisci_pacchetto.sh"
tempo "test.sh e pacchetto" "$passo"
smonta "$COSTRUZIONE"

# The .deb into a fresh minimal tree, its dependencies from the archive: the packages that
# the build tree has already fetched are taken from its cache (linked, not copied).
passo=$(date +%s)
rimuovi_albero "$PROVA"
copia_minbase "$PROVA"
cp "$COSTRUZIONE$(dirname "$CLONE")"/pianeti-interni_*.deb "$COSTRUZIONE$CLONE"/scripts/prova_pacchetto.sh \
    "$PROVA/tmp/"
cp -lf "$COSTRUZIONE"/var/cache/apt/archives/*.deb "$PROVA/var/cache/apt/archives/"
monta "$PROVA"
in_albero "$PROVA" bash -c 'cd /tmp && ./prova_pacchetto.sh pianeti-interni_*.deb'
tempo "pacchetto installato, eseguito, rimosso" "$passo"
tempo "totale" "$inizio"
