#!/usr/bin/env bash
# Builds Pianeti Interni's windows (installing only the packages they need) and opens the
# main window; the tests, benchmarks and effemeridi are left to test.sh.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${PACKAGES_FINESTRE[@]}"
configure_once -DBUILD_TESTING=OFF -DPIANETI_BENCH=OFF
cmake --build "$BUILD" --target finestre
exec "$BUILD/app/pianeti-interni" "$@"
