#!/bin/sh
# Fuzzes one parser of outside input: fuzz/run.sh [seconds] [target]
#   seconds  default 600
#   target   fuzz_wczytaj (settings-set bytes, default), fuzz_sumy (settings sets with their
#            checksums made to hold, loaded), fuzz_przeglad (the same sets looked through screen
#            by screen), fuzz_rejestr (register files), fuzz_import (medium and characteristic
#            text files) or fuzz_formula (formula text, compiled and decompiled)
# Replays what one target kept through another, each input once: fuzz/run.sh replay target from
#   e.g. fuzz/run.sh replay fuzz_przeglad fuzz_sumy looks through every screen of the sets the
#   loader target found, which it reaches far faster than the screen walk does.
# Builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/. Each target
# starts from the seeds of its own input format in fuzz/seeds/ and keeps what it finds in
# build-fuzz/corpus-<target>. JOBS sets how many compile jobs the build runs at once (all cores
# unless given), e.g. JOBS=3 fuzz/run.sh 60 fuzz_przeglad on a shared machine.
set -e
cd "$(dirname "$0")/.."
if [ "$1" = replay ]; then
  cel=${2:?target to replay through}
  zrodlo=${3:?target whose corpus to replay}
else
  czas=${1:-600}
  cel=${2:-fuzz_wczytaj}
fi
case "$cel" in
  fuzz_wczytaj | fuzz_sumy | fuzz_przeglad) ziarna=fuzz/seeds/ustawienia ;;
  fuzz_rejestr) ziarna=fuzz/seeds/rejestr ;;
  fuzz_import) ziarna=fuzz/seeds/import ;;
  fuzz_formula) ziarna=fuzz/seeds/formuly ;;
  *)
    echo "unknown target: $cel" >&2
    exit 2
    ;;
esac
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_APP=OFF \
  -DBUILD_BENCH=OFF -DBUILD_FUZZ=ON -DSANITIZE=ON >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "$cel"
if [ -n "$zrodlo" ]; then
  korpus="build-fuzz/corpus-$zrodlo"
  [ -d "$korpus" ] || { echo "no corpus: $korpus" >&2; exit 2; }
  # Nothing new is kept: the other target's corpus stays as it found it.
  exec "./build-fuzz/fuzz/$cel" -runs=0 -max_len=90000 -print_final_stats=1 "$korpus"
fi
mkdir -p "build-fuzz/corpus-$cel"
"./build-fuzz/fuzz/$cel" -max_total_time="$czas" -max_len=90000 -print_final_stats=1 \
  "build-fuzz/corpus-$cel" "$ziarna"
