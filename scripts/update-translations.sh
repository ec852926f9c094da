#!/usr/bin/env bash
# Collects the texts the windows show (tr, translate, QT_TRANSLATE_NOOP and
# WL_TR) from the sources into shell/view/translations/wordloom_ru.ts,
# keeping the translations it already holds; new texts come in unfinished,
# to be translated there. The translation test runs the same collection.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
(cd "$root" && find project vocabulary engine render shell -name '*.cpp' -o -name '*.h' |
   grep -v -e '/tests/' -e '/fuzz/' | sort | sed "s|^|$root/|") > "$list"
"$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=WL_TR \
  "@$list" -ts "$root/shell/view/translations/wordloom_ru.ts"
