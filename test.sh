#!/usr/bin/env bash
# Set up (packages, build) and run every test through ctest: in the Release
# build and then in the sanitizer build, or in the one build type given.
#   ./test.sh [--type Release|Debug|Sanitize]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
types=(Release Sanitize)
case "${1:-}" in
  --type) types=("${2:?--type needs Release, Debug or Sanitize}") ;;
  --type=*) types=("${1#--type=}") ;;
  "") ;;
  *) echo "usage: ./test.sh [--type Release|Debug|Sanitize]" >&2; exit 2 ;;
esac
# Under the sanitizers every report fails its test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}"
for type in "${types[@]}"; do
  "$root/scripts/setup.sh" --type "$type" "$root/scripts/test-packages.txt"
  build="$root/build"
  [[ "$type" != Release ]] && build="$root/build-${type,,}"
  (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
done
