#!/usr/bin/env bash
# Installs what is missing, builds, and starts the host with the module.
# Without a display the host runs on Xvfb and writes a screenshot of its
# window after start-up. Extra arguments go to zhost (a later option wins:
# ./run.sh --company 2). The password comes from ZNM_PASSWORD or
# ZNM_PASSWORD_FILE, or is asked on the terminal (see host/README.md).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
BUILD="${BUILD_DIR:-build}"
build_tree "$BUILD"

HOST=("$PWD/$BUILD/bin/zhost" --server localhost --user demo --company 1)

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${HOST[@]}" "$@"
fi

SHOT="${ZNM_SCREENSHOT:-$PWD/$BUILD/zhost.png}"
rm -f "$SHOT"
echo "No display: running on Xvfb; the screenshot goes to $SHOT (Ctrl+C stops the host)."
exec xvfb-run -a -s "-screen 0 1280x800x24" "${HOST[@]}" --screenshot "$SHOT" "$@"
