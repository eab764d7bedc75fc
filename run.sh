#!/usr/bin/env bash
# Builds Pianeti Interni (installing what is missing) and opens the window.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${PACKAGES[@]}"
configure_and_build
exec "$BUILD/app/pianeti-interni" "$@"
