#!/usr/bin/env bash
# Redraws docs/magazine-page.png: the 20 x 20 magazine project with two
# picture words of scripts/magazine-picture-project.py, exported as the
# puzzle in a PDF on the "auto" page, its page rendered with poppler's
# pdftoppm.
#   scripts/magazine-page-picture.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$root/scripts/magazine-picture-project.py" "$root" "$work"
"$build/app/wordloom" build "$work/magazine.wlp" --export "$work/out" --formats pdf --variant puzzle >/dev/null
pdfinfo "$work/out/20x20p001v001.pdf" | grep 'Page size'
pdftoppm -png -r 60 -singlefile "$work/out/20x20p001v001.pdf" "$root/docs/magazine-page"
echo "wrote $root/docs/magazine-page.png"
