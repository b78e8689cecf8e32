#!/usr/bin/env bash
# Runs a Windows test executable under the build tree's Wine (see tests/wine-fixture.sh).
set -euo pipefail
build=$1; shift
# shellcheck disable=SC1091
source "$build/wine-env"
exec wine "$@"
