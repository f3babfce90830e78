#!/usr/bin/env bash
# A desktop run of the sanitizer build in a real window (under Xvfb): started, its window
# waited for (at most a minute), closed the way a desktop session does (SIGTERM, which
# SDL hands to the program as a quit), and then it must exit 0 with no sanitizer report.
#
#   xvfb-run -a tests/sanitizers/desktop_run.sh build/asan/plumbrook
set -u
program=${1:?usage: desktop_run.sh PROGRAM}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
SDL_AUDIODRIVER=dummy "$program" --window 300x500 --settings "$out.settings.json" > "$out" 2>&1 &
pid=$!
for _ in $(seq 600); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Plumbrook"' && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! xwininfo -root -tree 2>/dev/null | grep -q '"Plumbrook"'; then
  echo "desktop_run: no window appeared"; kill -KILL "$pid" 2>/dev/null; cat "$out"; exit 1
fi
kill -TERM "$pid"
wait "$pid"
code=$?
rm -f "$out.settings.json"
cat "$out"
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$out"; then echo "desktop_run: a sanitizer report"; exit 1; fi
if [ "$code" != 0 ]; then echo "desktop_run: exit code $code"; exit 1; fi
echo "desktop_run: a clean run, exit 0"
