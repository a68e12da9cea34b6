#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exit code: CTest's.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
build_tree "${BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
trap stop_test_postgres EXIT
start_test_postgres
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${ZNM_JOBS:-$(nproc)}" "$@"
