#!/usr/bin/env bash
# Installs the missing Debian packages of scripts/packages.txt (and of any
# further package lists given as arguments), then configures and builds
# Wordloom (incremental on later runs).
#
#   scripts/setup.sh [--type Release|Debug|Sanitize] [PACKAGE-LIST...]
#
# Release builds into build/, the other types into build-<type>/ (lower
# case), so that they never mix with the build ./wordloom.sh runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

type=Release
lists=("$root/scripts/packages.txt")
while (($#)); do
  case "$1" in
    --type) type="${2:?--type needs Release, Debug or Sanitize}"; shift 2 ;;
    --type=*) type="${1#--type=}"; shift ;;
    *) lists+=("$1"); shift ;;
  esac
done
case "$type" in
  Release|Debug|Sanitize) ;;
  *) echo "scripts/setup.sh: unknown build type \"$type\" (Release, Debug or Sanitize)" >&2; exit 2 ;;
esac

# A package counts as there when it is installed or an installed package
# provides it (as a Node.js build that brings its own npm provides npm).
provided="$(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null | sed -n 's/^install ok installed|//p' |
            tr ',' '\n' | sed 's/ *(.*//; s/^ *//')"
missing=()
for list in "${lists[@]}"; do
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" &&
       ! grep -qxF "$pkg" <<<"$provided"; then
      missing+=("$pkg")
    fi
  done < "$list"
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
fi

build="$root/build"
[[ "$type" != Release ]] && build="$root/build-${type,,}"
jobs="$(nproc)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" >&2
cmake --build "$build" -j"$jobs" >&2
