#!/usr/bin/env bash
# Runs a Windows test executable under the build tree's Wine (see tools/wine-fixture.sh).
# The output goes through a file: the Wine session keeps copies of a process's standard handles
# for the services it starts, and a pipe to ctest would then stay open until the session ends.
set -uo pipefail
build=$1; shift
# shellcheck disable=SC1091
source "$build/wine-env"
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
rm -f "$out"
exit $rc
