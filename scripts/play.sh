#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quibbet needs a desktop to show its window, and this session has no display" >&2
    echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Run it from a desktop session." >&2
    exit 1
fi

bash scripts/install-deps.sh play
# The same build folder and settings as the test command's ordinary build, so that using
# the two in turn never configures the folder afresh; only the game itself is built here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build --target quibbet
exec build/quibbet
