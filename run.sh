#!/usr/bin/env bash
# Builds Pianeti Interni (installing what is missing) and opens the window.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${PACKAGES[@]}"
configure_and_build
if [ -x "$BUILD/app/pianeti-interni" ]; then
    exec "$BUILD/app/pianeti-interni" "$@"
fi
# Until the window is built: today's figures, as the window would show them at 12:00 UT.
exec "$BUILD/cli/effemeridi" "$(date -u +%d)" "$(date -u +%m)" "$(date -u +%Y)" 12 0
