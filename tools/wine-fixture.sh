#!/usr/bin/env bash
# start BUILD: makes the build tree's Wine prefix (once), starts an Xvfb and a persistent wineserver
#              and writes their settings to BUILD/wine-env for tools/wine-run.sh.
# stop BUILD:  stops both again.
set -euo pipefail
cmd=$1 build=$(cd "$2" && pwd)
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
env_file=$build/wine-env

case $cmd in
start)
  # A server or display left over from an interrupted run would stand in the way.
  "$0" stop "$build"
  "$(dirname "$0")/wine-prefix" "$WINEPREFIX"
  : >"$build/xvfb.display"
  # Daemons must not hold the test's output open, or ctest waits for them to end.
  setsid Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$build/xvfb.display" \
    </dev/null >/dev/null 2>&1 &
  echo $! >"$build/xvfb.pid"
  for _ in $(seq 100); do [ -s "$build/xvfb.display" ] && break; sleep 0.05; done
  display=:$(cat "$build/xvfb.display")
  printf 'export WINEPREFIX=%q WINEDEBUG=-all WINEDLLOVERRIDES=%q DISPLAY=%q\n' \
    "$WINEPREFIX" "$WINEDLLOVERRIDES" "$display" >"$env_file"
  DISPLAY=$display setsid wineserver -p </dev/null >/dev/null 2>&1
  ;;
stop)
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  [ -f "$build/xvfb.pid" ] && kill "$(cat "$build/xvfb.pid")" 2>/dev/null || true
  rm -f "$build/xvfb.pid" "$env_file"
  ;;
esac
