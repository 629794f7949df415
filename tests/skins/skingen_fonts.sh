#!/usr/bin/env bash
# The skin generator draws only with the DejaVu Sans files it is given: without them, or with a
# file of another family, it refuses with a message instead of drawing with a substitute.
# usage: skingen_fonts.sh <skingen>
set -uo pipefail
skingen=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

book=$(fc-match -f '%{file}' 'DejaVu Sans:style=Book')
bold=$(fc-match -f '%{file}' 'DejaVu Sans:style=Bold')
other=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
[ "$(fc-match -f '%{family[0]}' 'WenQuanYi Micro Hei')" = "WenQuanYi Micro Hei" ] || fail "the other family's font is missing"

"$skingen" --icons "$work/none" 2>"$work/err" && fail "drew without a font"
grep -q 'no font file of the family DejaVu Sans' "$work/err" || fail "without a font it said: $(cat "$work/err")"
"$skingen" --font "$other" --icons "$work/other" 2>"$work/err" && fail "drew with another family"
grep -q 'no font file of the family DejaVu Sans' "$work/err" || fail "with another family it said: $(cat "$work/err")"
"$skingen" --font "$work/missing.ttf" --icons "$work/missing" 2>"$work/err" && fail "drew with a missing file"
grep -q "cannot load the font file $work/missing.ttf" "$work/err" || fail "with a missing file it said: $(cat "$work/err")"
[ ! -e "$work/none" ] && [ ! -e "$work/other" ] && [ ! -e "$work/missing" ] || fail "a refused run wrote pictures"

"$skingen" --font "$book" --font "$bold" --icons "$work/icons" || fail "did not draw with DejaVu Sans"
[ -s "$work/icons/16x16/apps/tarvik.png" ] || fail "no icon drawn"
echo "the skin generator draws with its own font only"
