#!/bin/sh
# CPU time of the batch tool against qqwing on the same puzzle file, counting every solution with
# the default checks, in alternating runs so that both see the same machine. Prints the user and
# system seconds of each run and, at the end, the ratio of the fastest runs. With "erste" as the
# fourth argument both stop at the first solution instead.
#
#   bench/gegen_qqwing.sh FILE [RUNS] [BATCH] [erste]
#
# qqwing takes every line for a puzzle, so the files hold nothing else. bench/daten has the first
# 60 puzzles of two public collections, to be repeated for a run long enough to time:
# top1465_anfang.txt of magictour's top1465, siebzehn_anfang.txt of Gordon Royle's puzzles with
# 17 givens; for example: for i in $(seq 20); do cat bench/daten/top1465_anfang.txt; done > t.txt
set -eu
datei=$1
runden=${2:-5}
batch=${3:-build/gitterlupe-batch}
if [ "${4:-}" = erste ]; then
  loesungen=1
  zaehlen=
else
  loesungen='*'
  zaehlen=--count-solutions
fi
command -v qqwing >/dev/null || { echo "qqwing is not installed" >&2; exit 2; }

zeit() {
  /usr/bin/time -f '%U %S' "$@" 2>&1 >/dev/null | tail -n 1 | awk '{print $1 + $2}'
}

beste_b=
beste_q=
i=0
while [ "$i" -lt "$runden" ]; do
  b=$(zeit "$batch" --jobs 1 --loesungen "$loesungen" "$datei")
  q=$(zeit sh -c 'qqwing --solve $2 < "$1"' sh "$datei" "$zaehlen")
  echo "gitterlupe-batch $b s   qqwing $q s"
  beste_b=$(printf '%s\n%s\n' "$b" "${beste_b:-$b}" | sort -g | head -n 1)
  beste_q=$(printf '%s\n%s\n' "$q" "${beste_q:-$q}" | sort -g | head -n 1)
  i=$((i + 1))
done
echo "fastest: gitterlupe-batch $beste_b s, qqwing $beste_q s, ratio $(echo "$beste_b $beste_q" | awk '{printf "%.2f", $1 / $2}')"
