#!/usr/bin/env bash
# midicheck_test.sh COMMAND... SONG: the generated song plays and ends; a missing file is refused
# with the loader's own message and exit status 1.
set -uo pipefail
song=${*: -1}
cmd=("${@:1:$#-1}")
fail() { echo "FAIL: $*"; exit 1; }

out=$("${cmd[@]}" "$song" | tr -d '\r') || fail "the song is refused: $out"
[ -n "$out" ] || fail "the song sends nothing"
bad=$(grep -cvE '^[0-9]+ (12[89]|1[3-9][0-9]|2[0-3][0-9]) [0-9]{1,3} [0-9]{1,3}$' <<<"$out")
[ "$bad" -eq 0 ] || fail "$bad lines are not '<period> <status> <data1> <data2>'"
sort -n -c -s -k1,1 <<<"$out" || fail "periods go backwards"
echo "song: $(wc -l <<<"$out") messages, last in period $(tail -n1 <<<"$out" | cut -d' ' -f1)"

out=$("${cmd[@]}" "$song.missing" | tr -d '\r')
status=$?
[ "$status" -eq 1 ] || fail "exit status $status for a missing file"
[ "$out" = "File cannot be loaded for reading." ] || fail "message '$out'"
echo ok
