#!/usr/bin/env bash
# Builds Pianeti Interni (installing what is missing) and runs every test.
source "$(dirname "$0")/scripts/common.sh"
install_missing "${PACKAGES[@]}"
configure -DBUILD_TESTING=ON -DPIANETI_BENCH=ON
cmake --build "$BUILD"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"

# Hardening: the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# valgrind on effemeridi and the window, and a few seconds of every fuzz target.
"$ROOT/scripts/sanitizers.sh"
"$ROOT/scripts/valgrind.sh"
"$ROOT/scripts/fuzz.sh" 10
