#!/usr/bin/env bash
# midicheck_test.sh [--merged] COMMAND... SONG: the generated song plays and ends; a missing file
# is refused with the loader's own message on stderr and exit status 1; --help and --version answer
# on stdout with exit status 0, a wrong command line gets the usage on stderr and exit status 2.
# --merged: COMMAND gives stderr on stdout (a Windows build run through tools/wine-run.sh).
set -uo pipefail
merged=false
[ "$1" = --merged ] && { merged=true; shift; }
song=${*: -1}
cmd=("${@:1:$#-1}")
fail() { echo "FAIL: $*"; exit 1; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# run EXPECTED_STATUS ARGS...: sets $out and $err (both without CR), fails on another exit status.
run() {
  local want=$1 status
  shift
  out=$("${cmd[@]}" "$@" 2>"$errors" | tr -d '\r')
  status=${PIPESTATUS[0]}
  err=$(tr -d '\r' <"$errors")
  [ "$status" -eq "$want" ] || fail "exit status $status for '$*' (stdout '$out', stderr '$err')"
}
# expect WHAT STDOUT STDERR: the two streams of the last run (merged: both on stdout, their lines
# in either order, as the two buffers were flushed).
expect() {
  if $merged; then
    [ "$(sort <<<"$out")" = "$(printf '%s\n%s\n' "$2" "$3" | sed '/^$/d' | sort)" ] ||
      fail "$1: output '$out'"
  else
    [ "$out" = "$2" ] || fail "$1: stdout '$out'"
    [ "$err" = "$3" ] || fail "$1: stderr '$err'"
  fi
}

run 0 "$song"
[ -n "$out" ] || fail "the song sends nothing"
bad=$(grep -cvE '^[0-9]+ (12[89]|1[3-9][0-9]|2[0-3][0-9]) [0-9]{1,3} [0-9]{1,3}$' <<<"$out")
[ "$bad" -eq 0 ] || fail "$bad lines are not '<period> <status> <data1> <data2>'"
sort -n -c -s -k1,1 <<<"$out" || fail "periods go backwards"
echo "song: $(wc -l <<<"$out") messages, last in period $(tail -n1 <<<"$out" | cut -d' ' -f1)"

run 1 "$song.missing"
expect "a missing file" "" "File cannot be loaded for reading."

# Songs that load but in which nothing would ever be heard: one note with a division of 0 (time
# stands still once it has sounded), and a song of controllers only.
silent=$(mktemp -d)
trap 'rm -f "$errors"; rm -rf "$silent"' EXIT
header='MThd\x00\x00\x00\x06\x00\x00\x00\x01'
printf "${header}\x00\x00MTrk\x00\x00\x00\x0c\x00\x90\x3c\x40\x60\x80\x3c\x00\x00\xff\x2f\x00" \
  >"$silent/division0.mid"
printf "${header}\x00\x60MTrk\x00\x00\x00\x0c\x00\xb0\x07\x40\x60\xb0\x0a\x40\x00\xff\x2f\x00" \
  >"$silent/controllers.mid"
run 1 "$silent/division0.mid"
expect "division 0" "0 144 60 64" \
  "midicheck: time stands still after period 1: nothing more is ever heard and the song never ends"
# A name beyond any ANSI code page.
cp "$song" "$silent/恐竜の歌.mid"
run 0 "$silent/恐竜の歌.mid"
[ -n "$out" ] || fail "the song of a Japanese name sends nothing"
run 1 "$silent/controllers.mid"
expect "no note" $'0 176 7 64\n500 176 10 64' \
  "midicheck: the song plays no note: nothing would ever be heard"

run 0 --version
expect "--version" "midicheck (Pigmentia) ${PIGMENTIA_VERSION:?the version the build tree was made with}" ""
run 0 --help
[ "$(head -n1 <<<"$out")" = "usage: midicheck FILE" ] || fail "--help: '$out'"
$merged || [ -z "$err" ] || fail "--help: stderr '$err'"
for args in "" "--verbose" "$song $song"; do
  # shellcheck disable=SC2086
  run 2 $args
  expect "'$args'" "" "usage: midicheck FILE"
done
echo ok
