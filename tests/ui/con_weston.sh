#!/bin/sh
# Runs a command as a client of a headless weston of its own, with Qt on its Wayland
# platform plugin; exits 77 (the test is skipped) where weston or the plugin is missing or
# weston cannot start. Usage: con_weston.sh PLUGIN-WAYLAND COMMAND [ARGUMENT...]
set -u
plugin=$1
shift
if ! command -v weston >/dev/null 2>&1; then
    echo "weston non installato: prova saltata"
    exit 77
fi
if [ ! -e "$plugin" ]; then
    echo "manca il plugin Wayland di Qt ($plugin): prova saltata"
    exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
presa=pianeti-prova
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$presa --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston=$!
attese=0
while [ ! -S "$runtime/$presa" ] && [ $attese -lt 100 ] && kill -0 $weston 2>/dev/null; do
    sleep 0.1
    attese=$((attese + 1))
done
if [ ! -S "$runtime/$presa" ]; then
    echo "weston non parte qui: prova saltata"
    cat "$runtime/weston.log"
    kill $weston 2>/dev/null
    rm -rf "$runtime"
    exit 77
fi
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$presa QT_QPA_PLATFORM=wayland "$@"
esito=$?
kill $weston
wait $weston 2>/dev/null
rm -rf "$runtime"
exit $esito
