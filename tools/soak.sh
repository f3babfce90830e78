#!/usr/bin/env bash
# The long soak: the monkey for SECONDS of simulated time (default an hour) in every scene
# the program registers, several at once, with the program given (the asan build's, from
# `make soak`). Prints a table a scene; fails when any run crashed, exited non-zero (a
# missing file, a log line, a growing node count) or printed a sanitizer report.
#
#   tools/soak.sh build/asan/plumbrook [SECONDS] [JOBS]
set -uo pipefail
program=${1:?usage: tools/soak.sh PROGRAM [SECONDS] [JOBS]}
seconds=${2:-3600}
jobs=${3:-$(nproc)}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$program" --list-scenes > "$out/scenes" || { echo "soak: $program --list-scenes failed"; exit 2; }
export program seconds out
xargs -P "$jobs" -I{} bash -c \
  '"$program" --headless --monkey "$seconds" --seed 1 --start "{}" > /dev/null 2> "$out/{}.log"; echo $? > "$out/{}.rc"' \
  < "$out/scenes"

failed=0
printf '%-22s %5s %10s %12s %10s  %s\n' scene exit gestures "peak MiB" nodes result
while read -r scene; do
  log="$out/$scene.log"
  rc=$(cat "$out/$scene.rc" 2>/dev/null || echo 2)
  summary=$(grep -m1 '^monkey: .* simulated' "$log")
  gestures=$(sed -n 's/.* \([0-9]*\) gestures.*/\1/p' <<< "$summary")
  peak=$(sed -n 's/.*peak resident \([0-9.]*\) MiB.*/\1/p' <<< "$summary")
  nodes=$(awk -v s="$scene" '$1 == s { print $4 }' "$log")
  result=clean
  if grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' "$log"; then result="SANITIZER REPORT"
  elif [ "$rc" != 0 ]; then result="FAILED (exit $rc)"; fi
  [ "$result" = clean ] || failed=1
  printf '%-22s %5s %10s %12s %10s  %s\n' "$scene" "$rc" "${gestures:--}" "${peak:--}" "${nodes:--}" "$result"
  if [ "$result" != clean ]; then sed 's/^/    /' "$log" | grep -v '^    monkey  ' | tail -30; fi
done < "$out/scenes"
exit $failed
