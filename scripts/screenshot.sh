#!/usr/bin/env bash
# Opens the desktop application on a virtual X display, builds the default
# project (New, Create, Build) and saves a picture of the main window with
# the project's three windows to docs/screenshot.png (or the given file).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/scripts/screenshot-packages.txt"
out="${1:-$root/docs/screenshot.png}"
mkdir -p "$(dirname "$out")"
xvfb-run -a -s "-screen 0 1280x900x24" "$root/build/app/wordloom" --screenshot "$out"
echo "Saved $out" >&2
