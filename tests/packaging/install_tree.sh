#!/usr/bin/env bash
# Installs the build into a DESTDIR tree for the prefix /usr, as a distribution package would, and for
# /usr/local, as a user building it themselves would (both with `cmake --install --prefix`, so the
# prefix differs from the one the build was configured with), and checks what lands there: the
# layout, the udev rule only where udev reads it, the icons, a valid and translated desktop entry
# whose Exec and Icon resolve, valid AppStream metadata for exactly the mouse's two USB ids, a
# manual page that names the files of that install, and that the installed program finds its data.
# Then the uninstall target removes every file and every folder the install created, and keeps a
# folder that was there before.
# usage: install_tree.sh <build folder> <version> <app id> <autostart for all users: ON or OFF>
set -uo pipefail
build=$1
version=$2
app_id=$3
autostart=$4
# The private folders, the cleanup and `fail` of the end-to-end scripts.
. "$(dirname "$0")/../e2e/session.sh"
export QT_QPA_PLATFORM=offscreen

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
# The gzip header's flags and time stamp (bytes 3 to 7): all zero when gzip -n wrote no name and no time.
gzip_header_stamp() { od -An -tx1 -j3 -N5 "$1" | tr -d ' \n'; }
# Everything below a folder, one path a line, relative to it.
tree_of() { (cd "$1" && find . -mindepth 1 | sort); }

check_layout() {
  local usr=$1
  for file in bin/tarvik share/tarvik/lang/Lan_EN.txt share/tarvik/lang/Lan.txt share/tarvik/lang/Lan_Sp.txt \
      share/tarvik/lang/LanSetting.ini share/tarvik/70-tarvik.rules share/tarvik/71-tarvik-group.rules \
      share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml share/doc/tarvik/README.md \
      share/doc/tarvik/copyright share/doc/tarvik/changelog.gz share/man/man1/tarvik.1.gz \
      share/lintian/overrides/tarvik; do
    [ -s "$usr/$file" ] || fail "missing or empty: $file"
  done
  [ -x "$usr/bin/tarvik" ] || fail "bin/tarvik is not executable"
  [ -n "$(ls "$usr/share/tarvik/skins")" ] || fail "the skins folder is empty"
  # The licence's text is the system's (common-licenses); the rules live in the data folder only.
  for gone in share/doc/tarvik/LICENSE share/doc/tarvik/70-tarvik.rules share/man/man1/tarvik.1; do
    [ ! -e "$usr/$gone" ] || fail "$gone is installed"
  done
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$usr/share/doc/tarvik/copyright" \
    || fail "the copyright file is not machine-readable"
  grep -q 'GROUP="tarvik"' "$usr/share/tarvik/71-tarvik-group.rules" || fail "the group rule does not name the group"
}

# The rule goes to lib/udev/rules.d below /usr, and nowhere below any other prefix.
check_udev_rule() {
  local root=$1 prefix=$2
  local rules
  rules=$(cd "$root" && find . -path '*/udev/rules.d/*' | sed 's|^\.||')
  if [ "$prefix" = /usr ]; then
    [ "$rules" = /usr/lib/udev/rules.d/70-tarvik.rules ] || fail "below /usr the rules folders hold: ${rules:-nothing}"
    cmp -s "$root/usr/lib/udev/rules.d/70-tarvik.rules" "$root/usr/share/tarvik/70-tarvik.rules" \
      || fail "the data folder's copy of the udev rule differs from the rule"
  else
    [ -z "$rules" ] || fail "below $prefix a rule went where udev never reads it: $rules"
  fi
}

check_icons() {
  local usr=$1
  for size in 16 22 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -s "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
  done
  local scalable=$usr/share/icons/hicolor/scalable/apps/$app_id.svg
  local symbolic=$usr/share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg
  for svg in "$scalable" "$symbolic"; do
    [ -s "$svg" ] || fail "no ${svg#"$usr"/}"
    xmllint --noout "$svg" || fail "${svg#"$usr"/} is not well-formed"
  done
  # A symbolic icon is one colour the desktop recolours: no gradient, no second ink.
  [ "$(grep -o -e 'fill="[^"]*"' -e 'stroke="[^"]*"' "$symbolic" | sort -u | wc -l)" = 1 ] \
    || fail "the symbolic icon is not of one colour: $(grep -o -e 'fill="[^"]*"' -e 'stroke="[^"]*"' "$symbolic" | sort -u)"
}

check_desktop_entry() {
  local usr=$1
  local desktop=$usr/share/applications/$app_id.desktop
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
  local exec_name icon_name
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name does not resolve in bin"
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon_name" = "$app_id" ] || fail "Icon=$icon_name is not the app id"
  grep -qx "StartupWMClass=$app_id" "$desktop" || fail "the window class is not the app id"
  grep -qx 'X-GNOME-UsesNotifications=true' "$desktop" || fail "the entry does not say it notifies"
  for key in Name GenericName Comment Keywords; do
    for locale in zh_CN es; do
      grep -q "^$key\[$locale\]=." "$desktop" || fail "no $key[$locale] in the desktop entry"
    done
  done

  # The autostart entry: kept for users to copy, and for every user only when the build asked for it.
  local entry=$usr/share/tarvik/autostart/$app_id.desktop
  desktop-file-validate "$entry" || fail "the autostart entry does not validate"
  grep -qx 'Exec=tarvik --start-hidden' "$entry" || fail "the autostart entry does not start hidden"
}

check_autostart() {
  local root=$1 usr=$2
  if [ "$autostart" = ON ]; then
    cmp -s "$root/etc/xdg/autostart/$app_id.desktop" "$usr/share/tarvik/autostart/$app_id.desktop" \
      || fail "no autostart entry for every user"
  else
    [ ! -e "$root/etc" ] || fail "something was installed to /etc without TARVIK_AUTOSTART"
  fi
}

check_metainfo() {
  local usr=$1
  local metainfo=$usr/share/metainfo/$app_id.metainfo.xml report
  report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "the metainfo does not validate: $report"
  echo "$report" | grep -q '^[EWIP]:' && fail "the metainfo has issues: $report"
  [ "$(sed -n 's:.*<modalias>\(.*\)</modalias>.*:\1:p' "$metainfo" | sort | tr '\n' ' ')" = "usb:v248Ap5B2E* usb:v248Ap5B2F* " ] \
    || fail "the metainfo's modalias set is not the mouse's two ids"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo release is not $version"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "the launchable is not the desktop entry"
  for lang in es zh-CN; do
    for element in summary 'description/p'; do
      [ -n "$(xmllint --xpath "string(/component/$element[@xml:lang='$lang'])" "$metainfo")" ] \
        || fail "no $element in $lang in the metainfo"
    done
  done
  [ "$(xmllint --xpath '/component/recommends/control/text()' "$metainfo" | sort | tr '\n' ' ')" = "keyboard pointing " ] \
    || fail "the metainfo does not recommend a pointing device and a keyboard"
}

# The manual page: compressed without a time stamp, of this version, lint-free, documenting every
# option, and naming the files of this install: every file it lists exists in the tree.
check_man_page() {
  local root=$1 prefix=$2 usr=$1$2
  local page=$usr/share/man/man1/tarvik.1.gz
  [ "$(gzip_header_stamp "$page")" = 0000000000 ] || fail "the manual page's gzip header holds a name or a time"
  gunzip -c "$page" >"$work/tarvik.1" || fail "the manual page does not decompress"
  local text
  text=$(sed 's/\\-/-/g' "$work/tarvik.1")
  grep -q "Tarvik $version" <<<"$text" || fail "the manual page is not of version $version"
  grep -q '^\.TH TARVIK 1 "[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]"' "$work/tarvik.1" || fail "the manual page's date is not YYYY-MM-DD"
  for option in $("$usr/bin/tarvik" --help | grep -o -- '--[a-z-]*' | sort -u) --language; do
    grep -q -- "$option" <<<"$text" || fail "the manual page does not document $option"
  done
  if command -v mandoc >/dev/null; then
    local lint
    lint=$(mandoc -Tlint "$work/tarvik.1" 2>&1)
    [ -z "$lint" ] || fail "mandoc -Tlint: $lint"
  else
    echo "mandoc is not installed: the manual page's lint is skipped"
  fi
  # The entries of FILES are the lines after .TP; the README is named again in SEE ALSO.
  local files
  files=$(sed -n '/^\.SH FILES/,/^\.SH /{/^\.TP/{n;s/^\.I //p}}' "$work/tarvik.1" | grep '^/')
  files+=$'\n'$(sed -n '/^\.SH "*SEE ALSO/,/^\.SH /s/^\.I \(\/.*\)/\1/p' "$work/tarvik.1")
  [ "$(grep -c . <<<"$files")" -ge 4 ] || fail "the manual page's FILES name too few paths: $files"
  while read -r file; do
    [ -e "$root$file" ] || fail "the manual page names $file, which this install ($prefix) does not have"
  done <<<"$files"
  grep -q "$prefix/share/tarvik/71-tarvik-group.rules" <<<"$files" || fail "the manual page does not name the group rule"
}

# The installed program, started on its own with an empty configuration folder, copies the shipped
# language files from its data folder into it: it found its data.
check_program_finds_data() {
  local usr=$1
  [ "$("$usr/bin/tarvik" --version)" = "tarvik $version" ] || fail "--version does not say $version"
  rm -rf "$XDG_CONFIG_HOME"
  "$usr/bin/tarvik" 2>"$work/program.err" &
  program_pid=$!
  installed=$XDG_CONFIG_HOME/GamingMouseData20230921A/config/Lan_Sp.txt
  language_installed() { [ -s "$installed" ] && echo yes; }
  wait_for language_installed 20
  cmp -s "$installed" "$usr/share/tarvik/lang/Lan_Sp.txt" || fail "the program installed below $usr did not find its language files"
  stop_program
  [ "$status" -eq 0 ] || fail "the installed program ended with status $status on SIGTERM"
}

install_into() {
  DESTDIR=$1 cmake --install "$build" --prefix "$2" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install --prefix $2 failed"; }
}
uninstall_from() {
  DESTDIR=$1 cmake --build "$build" --target uninstall >"$work/uninstall.log" || { cat "$work/uninstall.log" >&2; fail "the uninstall target failed"; }
}

# The prefix /usr into an empty tree, installed twice over (as an update without an uninstall would):
# the uninstall leaves nothing, not even a folder.
root=$work/usr-tree
mkdir -p "$root"
install_into "$root" /usr
install_into "$root" /usr
check_layout "$root/usr"
check_udev_rule "$root" /usr
check_icons "$root/usr"
check_desktop_entry "$root/usr"
check_autostart "$root" "$root/usr"
check_metainfo "$root/usr"
check_man_page "$root" /usr
check_program_finds_data "$root/usr"
uninstall_from "$root"
left=$(tree_of "$root")
[ -z "$left" ] || fail "the uninstall left below /usr: $left"

# The prefix /usr/local into a tree that has a folder of its own already: a shared folder holding
# another program's entry, and an empty one, as Debian ships /usr/local/bin. Both stay.
root=$work/usr-local-tree
mkdir -p "$root/usr/local/share/applications" "$root/usr/local/bin"
echo '[Desktop Entry]' >"$root/usr/local/share/applications/other.desktop"
before=$(tree_of "$root")
install_into "$root" /usr/local
check_layout "$root/usr/local"
check_udev_rule "$root" /usr/local
check_icons "$root/usr/local"
check_man_page "$root" /usr/local
check_program_finds_data "$root/usr/local"
uninstall_from "$root"
after=$(tree_of "$root")
[ "$after" = "$before" ] || fail "the uninstall below /usr/local did not restore the tree: $(diff <(echo "$before") <(echo "$after"))"

echo "install trees under /usr and /usr/local checked and removed again"
