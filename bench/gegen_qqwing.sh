#!/bin/sh
# CPU time of the batch tool against qqwing on the same puzzle file, counting every solution with
# the default checks, in alternating runs so that both see the same machine. Prints the user and
# system seconds of each run and, at the end, the ratio of the fastest runs. With "erste" as the
# fourth argument both stop at the first solution instead; with "schnell" the batch tool counts
# with --schnell, the collectors' count without the recorded search.
#
#   bench/gegen_qqwing.sh FILE [RUNS] [BATCH] [erste|schnell]
#
# qqwing takes every line for a puzzle, so the files hold nothing else. bench/daten has public
# collections:
#   top1465.txt         magictour's top1465, whole; its first 60 are the ones that need the most
#                       guessing (head -n 60);
#   forum_hardest.txt   the 375 puzzles of the forum's HardestDatabase110626;
#   siebzehn_anfang.txt the first 60 of Gordon Royle's puzzles with 17 givens, in his order;
#   siebzehn_2000.txt   the first 2,000 of the 49,158 puzzles with 17 givens in the sorted edition.
# Short files are repeated for a run long enough to time, for example:
#   for i in $(seq 20); do head -n 60 bench/daten/top1465.txt; done > t.txt
set -eu
datei=$1
runden=${2:-5}
batch=${3:-build/gitterlupe-batch}
schnell=
if [ "${4:-}" = erste ]; then
  loesungen=1
  zaehlen=
else
  loesungen='*'
  zaehlen=--count-solutions
  [ "${4:-}" = schnell ] && schnell=--schnell
fi
command -v qqwing >/dev/null || { echo "qqwing is not installed" >&2; exit 2; }

zeit() {
  /usr/bin/time -f '%U %S' "$@" 2>&1 >/dev/null | tail -n 1 | awk '{print $1 + $2}'
}

beste_b=
beste_q=
i=0
while [ "$i" -lt "$runden" ]; do
  b=$(zeit "$batch" --jobs 1 $schnell --loesungen "$loesungen" "$datei")
  q=$(zeit sh -c 'qqwing --solve $2 < "$1"' sh "$datei" "$zaehlen")
  echo "gitterlupe-batch $b s   qqwing $q s"
  beste_b=$(printf '%s\n%s\n' "$b" "${beste_b:-$b}" | sort -g | head -n 1)
  beste_q=$(printf '%s\n%s\n' "$q" "${beste_q:-$q}" | sort -g | head -n 1)
  i=$((i + 1))
done
echo "fastest: gitterlupe-batch $beste_b s, qqwing $beste_q s, ratio $(echo "$beste_b $beste_q" | awk '{printf "%.2f", $1 / $2}')"
