#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack and checks it: exactly the files of an
# install below /usr, nothing elsewhere; the control fields (name, version, maintainer, the
# libraries' packages found by dpkg-shlibdeps and the font packages, a description that fits 80
# columns); the copyright and changelog Debian asks for; the maintainer scripts that apply the udev
# rule; and that lintian has nothing to say about it (skipped with a message without lintian).
# usage: deb_package.sh <build folder> <version> <app id>
set -uo pipefail
build=$1
version=$2
app_id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/tarvik_${version}_$(dpkg --print-architecture).deb
[ -s "$deb" ] || fail "no package $(basename "$deb"): $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvik ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
long=$(field Description | awk 'length > 80')
[ -z "$long" ] || fail "Description lines longer than 80 columns: $long"
[ -n "$(field Homepage)" ] || fail "no Homepage"
depends=$(field Depends)
# The package names alone, one a line.
names=$(sed 's/, /\n/g' <<<"$depends" | sed 's/ (.*//')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libudev1 libxi6 libx11-6 \
    fonts-dejavu-core fonts-wine fonts-wqy-microhei qt6-wayland; do
  grep -Fqx "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
# The single-instance socket is a plain local socket: Qt Network and the libraries it brings along
# are not loaded at start.
grep -Fqx libqt6network6 <<<"$names" && fail "Depends names libqt6network6: $depends"

# The package holds exactly what an install below /usr puts in place.
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
(cd "$work/root" && find . -type f -o -type l | sed 's|^\./|/|' | sort) >"$work/installed"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort >"$work/packaged"
diff "$work/installed" "$work/packaged" >"$work/diff" || fail "the package differs from the install: $(cat "$work/diff")"
grep -v '^/usr/' "$work/packaged" && fail "the package puts files outside /usr"
for file in /usr/bin/tarvik /usr/lib/udev/rules.d/70-tarvik.rules /usr/share/tarvik/70-tarvik.rules \
    /usr/share/tarvik/71-tarvik-group.rules /usr/share/applications/$app_id.desktop \
    /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/48x48/apps/$app_id.png \
    /usr/share/icons/hicolor/scalable/apps/$app_id.svg /usr/share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg \
    /usr/share/man/man1/tarvik.1.gz /usr/share/doc/tarvik/copyright /usr/share/doc/tarvik/changelog.gz \
    /usr/share/lintian/overrides/tarvik; do
  grep -qx "$file" "$work/packaged" || fail "the package lacks $file"
done
grep -q -- '-demo' "$work/packaged" && fail "the package holds the demo"
grep -qx /usr/share/doc/tarvik/LICENSE "$work/packaged" && fail "the package holds the GPL's text, which the system has"

# The changelog entry is of this version, and the package's manual page names the folders below /usr.
dpkg-deb -x "$deb" "$work/unpacked"
gunzip -c "$work/unpacked/usr/share/doc/tarvik/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
  || fail "the changelog's entry is not of version $version: $(head -n1 "$work/changelog")"
gunzip -c "$work/unpacked/usr/share/man/man1/tarvik.1.gz" | grep -q '^\.I /usr/lib/udev/rules.d/70-tarvik.rules' \
  || fail "the package's manual page does not name the rule in /usr/lib/udev/rules.d"

dpkg-deb -e "$deb" "$work/control"
for script in postinst postrm; do
  [ -x "$work/control/$script" ] || fail "no executable $script"
  grep -q 'udevadm control --reload-rules' "$work/control/$script" || fail "$script does not reload the udev rules"
done
grep -q 'udevadm trigger' "$work/control/postinst" || fail "postinst does not apply the rule to a plugged mouse"
# lintian, with the informational and pedantic tags too, has nothing to say.
if command -v lintian >/dev/null; then
  lintian --display-info --pedantic --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1
  tags=$(grep -E '^[EWIPX]: ' "$work/lintian")
  [ -z "$tags" ] || fail "lintian: $tags"
else
  echo "lintian is not installed: the package's lint is skipped (scripts/deps installs it)"
fi
echo "package $(basename "$deb") checked"
