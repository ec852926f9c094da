#!/usr/bin/env bash
# Set up (packages, build) and run Wordloom with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh"
exec "$root/build/app/wordloom" "$@"
