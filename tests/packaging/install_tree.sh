#!/usr/bin/env bash
# Installs the build into a DESTDIR tree with the prefix /usr, as a distribution package would, and
# checks what lands there: the layout, the icons at their sizes, a valid desktop entry whose Exec and
# Icon resolve, valid AppStream metadata for exactly the mouse's two USB ids, and that the installed
# program finds its data.
# Then the uninstall target removes every file again.
# usage: install_tree.sh <build folder> <version> <app id> <autostart for all users: ON or OFF>
set -uo pipefail
build=$1
version=$2
app_id=$3
autostart=$4
# The private folders, the cleanup and `fail` of the end-to-end scripts.
. "$(dirname "$0")/../e2e/session.sh"

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
usr=$root/usr

for file in bin/tarvik share/tarvik/lang/Lan_EN.txt share/tarvik/lang/Lan.txt share/tarvik/lang/Lan_Sp.txt \
    share/tarvik/lang/LanSetting.ini share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/doc/tarvik/LICENSE share/doc/tarvik/README.md share/man/man1/tarvik.1 lib/udev/rules.d/70-tarvik.rules; do
  [ -s "$usr/$file" ] || fail "missing or empty: /usr/$file"
done
[ -x "$usr/bin/tarvik" ] || fail "/usr/bin/tarvik is not executable"
cmp -s "$usr/share/doc/tarvik/70-tarvik.rules" "$usr/lib/udev/rules.d/70-tarvik.rules" \
  || fail "the documentation's copy of the udev rule differs from the rule"
[ -n "$(ls "$usr/share/tarvik/skins")" ] || fail "the skins folder is empty"
cmp -s "$usr/share/doc/tarvik/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3 text"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 22 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done

desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name does not resolve in /usr/bin"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon_name" = "$app_id" ] || fail "Icon=$icon_name is not the app id"

# The autostart entry: kept for users to copy, and for every user only when the build asked for it.
entry=$usr/share/tarvik/autostart/$app_id.desktop
desktop-file-validate "$entry" || fail "the autostart entry does not validate"
grep -qx 'Exec=tarvik --start-hidden' "$entry" || fail "the autostart entry does not start hidden"
if [ "$autostart" = ON ]; then
  cmp -s "$root/etc/xdg/autostart/$app_id.desktop" "$entry" || fail "no autostart entry for every user"
else
  [ ! -e "$root/etc" ] || fail "something was installed to /etc without TARVIK_AUTOSTART"
fi

metainfo=$usr/share/metainfo/$app_id.metainfo.xml
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "the metainfo does not validate: $report"
echo "$report" | grep -q '^[EWIP]:' && fail "the metainfo has issues: $report"
[ "$(sed -n 's:.*<modalias>\(.*\)</modalias>.*:\1:p' "$metainfo" | sort | tr '\n' ' ')" = "usb:v248Ap5B2E* usb:v248Ap5B2F* " ] \
  || fail "the metainfo's modalias set is not the mouse's two ids"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo release is not $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "the launchable is not the desktop entry"

[ "$("$usr/bin/tarvik" --version)" = "tarvik $version" ] || fail "--version does not say $version"
# The manual page documents every option the program knows (the page spells "-" as "\-").
man_page=$(sed 's/\\-/-/g' "$usr/share/man/man1/tarvik.1")
grep -q "Tarvik $version" <<<"$man_page" || fail "the manual page is not of version $version"
for option in $("$usr/bin/tarvik" --help | grep -o -- '--[a-z]*' | sort -u); do
  grep -q -- "$option" <<<"$man_page" || fail "the manual page does not document $option"
done

# The installed program, started on its own with an empty configuration folder, copies the shipped
# language files from /usr/share/tarvik into it: it found its data.
export QT_QPA_PLATFORM=offscreen
"$usr/bin/tarvik" 2>"$work/program.err" &
program_pid=$!
installed=$XDG_CONFIG_HOME/GamingMouseData20230921A/config/Lan_Sp.txt
language_installed() { [ -s "$installed" ] && echo yes; }
wait_for language_installed 20
cmp -s "$installed" "$usr/share/tarvik/lang/Lan_Sp.txt" || fail "the installed program did not find its language files"
stop_program
[ "$status" -eq 0 ] || fail "the installed program ended with status $status on SIGTERM"

DESTDIR=$root cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall target failed"
left=$(find "$root" -type f -o -type l)
[ -z "$left" ] || fail "the uninstall target left: $left"
echo "install tree under /usr checked and removed again"
