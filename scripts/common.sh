# Shared by test.sh and run.sh.

PACKAGES=(qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  libgtest-dev libgmock-dev cmake ninja-build g++ pkg-config xvfb xauth fonts-dejavu-core poppler-utils
  libsodium-dev libsqlite3-dev postgresql unrtf qt6-translations-l10n qt6-declarative-dev)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
}

# build_tree DIR [TARGET...]: every target when none is named.
build_tree() {
  local dir="$1"
  shift
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$dir" -j "${ZNM_JOBS:-$(nproc)}" "${targets[@]}"
}

# A throw-away PostgreSQL server of the tests' own, on a unix socket in a
# private temporary folder (no TCP port). The server refuses to run as root,
# so there it runs as the postgres user. The administrator makes the server's
# roles with scripts/postgres-roles.sql, and the tests connect as those roles,
# never as the administrator. Exports ZNM_TEST_PG for the tests labelled
# "postgres", and ZNM_TEST_PG_CTL (pg_ctl with its data folder, run as the
# server's owner) for the test that stops and restarts the server; any
# failure here fails the run.
ZNM_PG_DIR=""
ZNM_PG_BIN=""

_pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

start_test_postgres() {
  ZNM_PG_BIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -z "$ZNM_PG_BIN" ] || [ ! -x "$ZNM_PG_BIN/initdb" ]; then
    echo "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb)" >&2
    return 1
  fi
  ZNM_PG_DIR="$(mktemp -d "${TMPDIR:-/tmp}/znm-pg.XXXXXX")"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$ZNM_PG_DIR"
  fi
  chmod 0700 "$ZNM_PG_DIR"
  # Trust is safe here: the only way in is the socket inside this 0700 folder.
  if ! _pg_as_owner "$ZNM_PG_BIN/initdb" -D "$ZNM_PG_DIR/data" -U postgres -A trust -E UTF8 \
      --no-sync >"$ZNM_PG_DIR/initdb.log" 2>&1; then
    cat "$ZNM_PG_DIR/initdb.log" >&2
    return 1
  fi
  # In the configuration, so that a plain "pg_ctl start" starts it the same way.
  printf "unix_socket_directories = '%s'\nlisten_addresses = ''\nfsync = off\nmax_connections = 200\n" \
    "$ZNM_PG_DIR" | _pg_as_owner tee -a "$ZNM_PG_DIR/data/postgresql.conf" >/dev/null
  if ! _pg_as_owner "$ZNM_PG_BIN/pg_ctl" -D "$ZNM_PG_DIR/data" -l "$ZNM_PG_DIR/server.log" -w -t 60 start >/dev/null; then
    cat "$ZNM_PG_DIR/server.log" >&2
    return 1
  fi
  _pg_as_owner "$ZNM_PG_BIN/createdb" -h "$ZNM_PG_DIR" -U postgres znm_test
  _pg_as_owner "$ZNM_PG_BIN/psql" -h "$ZNM_PG_DIR" -U postgres -d znm_test -q -v ON_ERROR_STOP=1 \
    -f - <"$(dirname "${BASH_SOURCE[0]}")/postgres-roles.sql"
  export ZNM_TEST_PG="host=$ZNM_PG_DIR dbname=znm_test user=znm"
  local owner=""
  [ "$(id -u)" -eq 0 ] && owner="runuser -u postgres -- "
  export ZNM_TEST_PG_CTL="$owner$ZNM_PG_BIN/pg_ctl -D $ZNM_PG_DIR/data -l $ZNM_PG_DIR/server.log"
  echo "Test PostgreSQL running: $ZNM_TEST_PG"
}

stop_test_postgres() {
  if [ -n "$ZNM_PG_DIR" ] && [ -d "$ZNM_PG_DIR" ]; then
    if [ -f "$ZNM_PG_DIR/data/postmaster.pid" ]; then
      _pg_as_owner "$ZNM_PG_BIN/pg_ctl" -D "$ZNM_PG_DIR/data" -m fast -w stop >/dev/null || true
    fi
    rm -rf "$ZNM_PG_DIR"
  fi
  ZNM_PG_DIR=""
  unset ZNM_TEST_PG ZNM_TEST_PG_CTL
}
