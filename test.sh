#!/usr/bin/env bash
# Builds Pianeti Interni (installing what is missing) and runs every test.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${PACKAGES[@]}"
configure_and_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
