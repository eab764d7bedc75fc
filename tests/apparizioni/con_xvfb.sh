#!/bin/sh
# Runs a command as a client of an X server of its own (Xvfb), with Qt on its xcb platform
# plugin and so a Linux desktop's key bindings; exits 77 (the test is skipped) where Xvfb
# is missing or cannot start. Usage: con_xvfb.sh COMMAND [ARGUMENT...]
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb non installato: prova saltata"
    exit 77
fi
cartella=$(mktemp -d)
# Xvfb picks a free display and writes its number to descriptor 3 once it takes clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$cartella/schermo" \
    2>"$cartella/xvfb.log" &
xvfb=$!
attese=0
while [ ! -s "$cartella/schermo" ] && [ $attese -lt 100 ] && kill -0 $xvfb 2>/dev/null; do
    sleep 0.1
    attese=$((attese + 1))
done
if [ ! -s "$cartella/schermo" ]; then
    echo "Xvfb non parte qui: prova saltata"
    cat "$cartella/xvfb.log"
    kill $xvfb 2>/dev/null
    rm -rf "$cartella"
    exit 77
fi
# In the sanitizers' build: libxkbcommon-x11 hands strndup its keymap's names with a length
# past their end (strndup stops at the NUL, so nothing is read amiss), which AddressSanitizer's
# strict string checks report in the system library; they stay on for everything else.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
    export ASAN_OPTIONS
fi
DISPLAY=:$(cat "$cartella/schermo") QT_QPA_PLATFORM=xcb "$@"
esito=$?
kill $xvfb
wait $xvfb 2>/dev/null
rm -rf "$cartella"
exit $esito
