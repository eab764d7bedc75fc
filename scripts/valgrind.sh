#!/usr/bin/env bash
# valgrind memcheck on effemeridi (each form, a far date, a usage error) and on the
# randomized window test: any memory error or definite leak fails.
#   scripts/valgrind.sh [BUILD_DIR]        (default build/, as test.sh builds it)
source "$(dirname "$0")/common.sh"
DIR="${1:-$BUILD}"
GIRI="${PIANETI_GIRI_VALGRIND:-40}"

memcheck() {
    valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
        --errors-for-leak-kinds=definite --show-leak-kinds=definite \
        -q "$@"
}

# effemeridi: arguments, then the exit code it must give.
effemeridi() {
    local atteso="$1"
    shift
    local esito=0
    memcheck "$DIR/cli/effemeridi" "$@" >/dev/null 2>"$DIR/valgrind-effemeridi.log" || esito=$?
    if [ "$esito" -ne "$atteso" ]; then
        cat "$DIR/valgrind-effemeridi.log"
        echo "valgrind: effemeridi $* gave $esito, expected $atteso"
        exit 1
    fi
}

export LC_ALL=C LANG=C
effemeridi 0 24 3 2020 12 0
effemeridi 0 --righe 30 --passo ora --formato json 31 12 2024 12 0
effemeridi 0 --cerca congiunzione 1 5 2020 12 0
effemeridi 1 1 1 1e308 12 0
effemeridi 2 --righe abc 1 1 2020 12 0

export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 PIANETI_GIRI="$GIRI"
memcheck "$DIR/tests/ui/test_finestra_casuale" >"$DIR/valgrind-finestra.log" 2>&1 || {
    cat "$DIR/valgrind-finestra.log"
    echo "valgrind: the window test failed or leaked"
    exit 1
}
echo "valgrind: effemeridi and the window test clean ($GIRI random rounds)"
