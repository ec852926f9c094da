#!/usr/bin/env bash
# Set up (packages, build) and run every test through ctest.
#   ./test.sh [--type Release|Debug|Sanitize]   (Release by default)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
type=Release
case "${1:-}" in
  --type) type="${2:?--type needs Release, Debug or Sanitize}" ;;
  --type=*) type="${1#--type=}" ;;
  "") ;;
  *) echo "usage: ./test.sh [--type Release|Debug|Sanitize]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" --type "$type" "$root/scripts/test-packages.txt"
build="$root/build"
[[ "$type" != Release ]] && build="$root/build-${type,,}"
cd "$build"
# Under the sanitizers every report fails its test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
