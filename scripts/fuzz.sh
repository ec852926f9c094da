#!/bin/sh
# Builds the libFuzzer targets with clang (every library instrumented, with
# AddressSanitizer and UndefinedBehaviorSanitizer) into build-fuzz/ and runs
# each for the given number of seconds on a copy of its seed corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 60 s, every target
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-ReadProjectFuzz VocabularyFindFuzz DecodeVocabularyFuzz ReadIpuzFuzz BuildExportFuzz}
jobs=${JOBS:-4}

CXX=${CXX:-clang++} cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORDLOOM_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$jobs" --target $targets

for target in $targets; do
  case $target in
    ReadProjectFuzz) binary=build-fuzz/project/fuzz/ReadProjectFuzz seeds=project/fuzz/corpus ;;
    VocabularyFindFuzz) binary=build-fuzz/fuzz/VocabularyFindFuzz seeds=fuzz/corpus/find ;;
    DecodeVocabularyFuzz) binary=build-fuzz/fuzz/DecodeVocabularyFuzz seeds=fuzz/corpus/decode ;;
    ReadIpuzFuzz) binary=build-fuzz/fuzz/ReadIpuzFuzz seeds=fuzz/corpus/ipuz ;;
    BuildExportFuzz) binary=build-fuzz/fuzz/BuildExportFuzz seeds=fuzz/corpus/build ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
  esac
  # New inputs go into a corpus of the build, not into the seeds.
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "== $target for $seconds s"
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" QT_QPA_PLATFORM=offscreen \
    "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -artifact_prefix=build-fuzz/ "$corpus"
done
