#!/usr/bin/env bash
# Makes again the pictures in docs/ from a build (build/ unless another is named), after
# ./test.sh or ./run.sh: effemeridi's charts, horizon and transit pictures with the
# commands docs/effemeridi.md shows, and the apparitions window grabbed offscreen by the
# picture slots of its tests on a 1366 x 768 screen (Rome, the year from today, the first
# evening apparition chosen; the Eventi page over 2025; the window in night mode). The first window's picture
# (docs/finestra.png) and the eyepiece's three views (docs/oculare.png) are not remade:
# both were taken by hand and neither window part has changed since.
#   scripts/immagini.sh [BUILD]
source "$(dirname "$0")/common.sh"
COSTRUZIONE="$(cd "${1:-$BUILD}" && pwd)"
DOCS="$ROOT/docs"
EFFEMERIDI="$COSTRUZIONE/cli/effemeridi"
PROVE="$COSTRUZIONE/tests/apparizioni"

impostazioni="$(mktemp -d)"
schermo="$(mktemp -d)"
trap 'rm -rf "$impostazioni" "$schermo"' EXIT
# Qt's offscreen platform with a screen of 1366 x 768, on which the window opens as it
# would on such a screen.
cat >"$schermo/schermo.json" <<'FINE'
{"screens": [{"name": "schermo", "x": 0, "y": 0, "width": 1366, "height": 768,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
FINE
export QT_QPA_PLATFORM="offscreen:configfile=$schermo/schermo.json"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=Europe/Rome XDG_CONFIG_HOME="$impostazioni"

"$EFFEMERIDI" --grafico "$DOCS/grafico.png" --luogo 41.9,12.4833 --fuso Europe/Rome \
    13 12 2026 12 0
"$EFFEMERIDI" --dove-guardare "$DOCS/doveguardare.png" --luogo 41.9,12.5 --fuso Europe/Rome \
    2 3 2025 12 0
"$EFFEMERIDI" --transiti --anni 1 --pianeta mercurio --luogo 41.9028,12.4964,20 \
    --fuso Europe/Rome --grafico "$DOCS/transito_2032_roma.png" 1 11 2032 0 0 >/dev/null

PIANETI_FOTO="$DOCS/apparizioni.png" "$PROVE/test_apparizioni" fotografia >/dev/null
PIANETI_FOTO="$DOCS/eventi.png" "$PROVE/test_eventi_finestra" fotografia >/dev/null
notte="$(mktemp -d)"
PIANETI_FOTO="$notte" "$PROVE/test_modo_notturno" tuttoInRosso >/dev/null
cp "$notte/Grafici_1.png" "$DOCS/notte.png"
rm -rf "$notte"
echo "immagini.sh: $DOCS rifatte (tranne finestra.png e oculare.png)"
