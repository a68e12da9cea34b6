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
# The host and what it loads (module, application server), no test program.
build_tree "$BUILD" zhost

# The embedded demo database keeps its user's password in a file of its own
# (0600). With no password setting, log in with that file; before the first
# start it is made here, so the database is created with the same password.
if [ -z "${ZNM_PASSWORD+x}" ] && [ -z "${ZNM_PASSWORD_FILE+x}" ] && [ -z "${ZNM_DATABASE:-}" ]; then
  db_dir="${ZELMOR_ROOT:-${XDG_DATA_HOME:-$HOME/.local/share}/zelmor}/db"
  if [ ! -f "$db_dir/demo-password" ] && [ ! -f "$db_dir/ZNmVemdo.sqlite" ]; then
    (umask 077 && mkdir -p "$db_dir" && head -c 15 /dev/urandom | base64 | tr -d '/+=' > "$db_dir/demo-password")
  fi
  if [ -f "$db_dir/demo-password" ]; then
    export ZNM_PASSWORD_FILE="$db_dir/demo-password"
  fi
fi

HOST=("$PWD/$BUILD/bin/zhost" --server localhost --user demo --company 1)

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${HOST[@]}" "$@"
fi

SHOT="${ZNM_SCREENSHOT:-$PWD/$BUILD/zhost.png}"
rm -f "$SHOT"
echo "No display: running on Xvfb; the screenshot goes to $SHOT (Ctrl+C stops the host)."
exec xvfb-run -a -s "-screen 0 1280x800x24" "${HOST[@]}" --screenshot "$SHOT" "$@"
