#!/usr/bin/env bash
# Redraws docs/solve-page.png (or the given file): the web page of the
# 20 x 20 magazine puzzle with two picture blocks of
# scripts/magazine-picture-project.py (its clue cells shaded, as a magazine
# project starts) in headless Chromium at 1280 x 900, the first answers
# typed and one more begun, as the tests' browser driver plays it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/scripts/test-packages.txt"
out="$(realpath -m "${1:-$root/docs/solve-page.png}")"
readers="$root/build/test-readers"
"$root/render/tests/readers/install.sh" "$readers" >&2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$root/scripts/magazine-picture-project.py" "$root" "$work"
"$root/build/app/wordloom" build "$work/magazine.wlp" --export "$work/out" --formats html >/dev/null
page="$work/out/20x20p001v001.html"
# The steps: six answers typed from their clue cells, a seventh begun.
node - "$page" "$out" > "$work/steps.json" <<'SCRIPT'
const fs = require('fs');
const [page, out] = process.argv.slice(2);
const html = fs.readFileSync(page, 'utf8');
const p = JSON.parse(/<script type="application\/json" id="puzzle">([\s\S]*?)<\/script>/.exec(html)[1]);
const letter = (c, k) => [...p.grid[c.y - 1 + (c.across ? 0 : k)]][c.x - 1 + (c.across ? k : 0)];
const click = (c) => ({ do: 'click', x: c.clueX, y: c.clueY, at: [0.5, [0.5, 0.25, 0.75][c.half]] });
const steps = [{ do: 'load' }];
p.clues.slice(0, 6).forEach((c) => {
  steps.push(click(c), { do: 'type', text: Array.from({ length: c.length }, (_, k) => letter(c, k)).join('').toLowerCase() });
});
steps.push(click(p.clues[8]), { do: 'type', text: letter(p.clues[8], 0).toLowerCase() });
steps.push({ do: 'screenshot', file: out });
process.stdout.write(JSON.stringify({ viewport: [1280, 900], steps }));
SCRIPT
browser="$(command -v chromium || command -v chromium-browser)"
NODE_PATH="$readers/node_modules" node "$root/render/tests/readers/play-page.cjs" "$browser" "$page" "$work/steps.json" >/dev/null
echo "Saved $out" >&2
