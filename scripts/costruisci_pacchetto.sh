#!/usr/bin/env bash
# Run by scripts/debian13.sh inside its build tree, as root, from the clone, as a newcomer
# on Debian 13 would: the README's test command, ./test.sh (it installs the packages it
# names for this release, builds into build/ and runs every test, the sanitizers, valgrind
# and the fuzz targets included), then the Debian package from that same build with
# scripts/pacchetto.sh (nothing compiled again, lintian on the result; the .deb lands
# beside the clone). Both at low priority: the host's builds share the processor. Prints
# the time of each step.
#   costruisci_pacchetto.sh [--pacchetti]      --pacchetti: only install the packages
source "$(dirname "$0")/common.sh"

passo=$(date +%s)
install_missing "${PACKAGES[@]}" ccache
tempo pacchetti "$passo"
[ "${1:-}" = --pacchetti ] && exit 0

# The compiler cache lives in the tree, not in the clone, so that a later run reuses it;
# CMake takes the launcher from the environment when it first configures each build folder.
export CCACHE_DIR=/var/cache/ccache-pianeti CMAKE_CXX_COMPILER_LAUNCHER=ccache
passo=$(date +%s)
nice -n 10 "$ROOT/test.sh"
tempo test.sh "$passo"

passo=$(date +%s)
nice -n 10 "$ROOT/scripts/pacchetto.sh"
tempo pacchetto "$passo"
