#!/usr/bin/env bash
# Installs the readers of package-lock.json (beside this script) into DEST
# with npm ci, from the npm registry, once for each lock file; callers that
# come at the same time wait for the first. The tests run it.
#   install.sh DEST
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dest="${1:?usage: install.sh DEST}"
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (Debian packages nodejs, npm)"; exit 3; }
done
mkdir -p "$dest"
exec 9>"$dest/.lock"
flock 9
# The stamp is written last, so an install cut short is made again.
if cmp -s "$here/package-lock.json" "$dest/installed.lock"; then exit 0; fi
rm -f "$dest/installed.lock"
cp "$here/package.json" "$here/package-lock.json" "$dest/"
(cd "$dest" && npm ci --no-audit --no-fund --loglevel=error)
cp "$here/package-lock.json" "$dest/installed.lock"
