#!/usr/bin/env bash
# Every screen of scripts/screens in the layout for thumbs, its controls checked against a
# thumb on a phone of the given CSS size: check_screens.sh BINARY CSS_W CSS_H [LANG ...]
set -euo pipefail
here=$(dirname "$0")
binary=$1 css_w=$2 css_h=$3
shift 3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
SCREENS_BINARY=$binary SCREENS_CONTROLS=1 SCREENS_OPTIONS=--touch-layout \
    "$here/../../scripts/screens" "$out" "$@" >/dev/null
python3 "$here/check_controls.py" "$css_w" "$css_h" "$out"
