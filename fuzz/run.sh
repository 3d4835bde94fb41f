#!/bin/sh
# Fuzzes the settings loader: fuzz/run.sh [seconds] (default 600).
# Builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/.
set -e
cd "$(dirname "$0")/.."
czas=${1:-600}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_APP=OFF \
  -DBUILD_BENCH=OFF -DBUILD_FUZZ=ON -DSANITIZE=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_wczytaj
mkdir -p build-fuzz/corpus
./build-fuzz/fuzz/fuzz_wczytaj -max_total_time="$czas" -max_len=90000 -print_final_stats=1 \
  build-fuzz/corpus fuzz/seeds
