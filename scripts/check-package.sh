#!/usr/bin/env bash
# Checks a built Velmora Debian package: its files and Depends line (dpkg-deb); lintian with no
# error and no warning; the desktop entry, the AppStream metainfo and the manual page through
# their validators; the changelog, the metainfo and the program naming the package's version;
# and the packaged program answering --version and --help without a display, and becoming the
# packaged window's program for a batch with sheets.
#   bash scripts/check-package.sh build/package/velmora_<version>_<arch>.deb
set -euo pipefail

deb="${1:?usage: check-package.sh PACKAGE.deb}"
[ -f "$deb" ] || { echo "package: no such file: $deb"; exit 1; }
id=org.velmora.velmora

failures=0
fail() {
  echo "package: FAILED $1"
  failures=$((failures + 1))
}

contents="$(dpkg-deb -c "$deb")"
version="$(dpkg-deb -f "$deb" Version)"
depends="$(dpkg-deb -f "$deb" Depends)"

for path in ./usr/bin/velmora ./usr/libexec/velmora/velmora-window ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/velmora.svg \
  ./usr/share/man/man1/velmora.1.gz ./usr/share/doc/velmora/copyright \
  ./usr/share/doc/velmora/changelog.gz; do
  grep -q " ${path}\$" <<<"$contents" || fail "missing file ${path}"
done
# The sheet's face is cut from the installed fonts as a sheet is drawn: the package carries none.
! grep -qiE '\.(otf|ttf|ttc)$' <<<"$contents" || fail "a font file in the package"
size=$(stat -c %s "$deb")
[ "$size" -le $((3 * 1024 * 1024)) ] || fail "the package is $size bytes, more than 3 MiB"
echo "package: $(basename "$deb"): $size bytes"

# The Qt libraries (Qt SVG among them) and HarfBuzz's subsetter come from dpkg-shlibdeps; the
# fonts, Qt's translations and its Wayland plugin by name; none twice.
names="$(tr ',' '\n' <<<"$depends" | sed -E 's/\(.*//; s/^ +//; s/ +$//')"
for need in libqt6widgets6 libqt6gui6 libqt6core6 libharfbuzz-subset0 libfontconfig1 fonts-noto-cjk \
  libqt6svg6 qt6-translations-l10n qt6-wayland; do
  grep -qx "$need" <<<"$names" || fail "dependency ${need} missing"
done
twice="$(sort <<<"$names" | uniq -d)"
[ -z "$twice" ] || fail "dependencies named twice: ${twice//$'\n'/ }"

# Information tags are shown too; of them only a missing hardening feature fails the check.
echo "package: lintian --display-info"
lintian_out="$(lintian --display-info "$deb" 2>&1 | grep -v '^running with root privileges')" || true
[ -z "$lintian_out" ] || sed 's/^/  /' <<<"$lintian_out"
if grep -qE '^[EW]: ' <<<"$lintian_out"; then fail "lintian reports errors or warnings"; fi
if grep -qE '^I: .* hardening-' <<<"$lintian_out"; then fail "lintian reports missing hardening"; fi

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

desktop="$unpacked/usr/share/applications/$id.desktop"
if [ -f "$desktop" ]; then
  out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  for line in '^Exec=velmora$' '^Icon=velmora$' '^Categories=Science;Geoscience;$' \
    '^Comment\[zh_CN\]='; do
    grep -q "$line" "$desktop" || fail "desktop line ${line}"
  done
fi

metainfo="$unpacked/usr/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
  out="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" || fail "appstreamcli validate"
  [ "$out" = "✔ Validation was successful." ] || fail "appstreamcli validate: $out"
  # The whole tree: the metainfo together with the desktop entry it launches.
  out="$(appstreamcli validate-tree --no-net --pedantic "$unpacked" 2>&1)" ||
    fail "appstreamcli validate-tree"
  [ "$out" = "✔ Validation was successful." ] || fail "appstreamcli validate-tree: $out"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo launchable is not $id.desktop"
  first_release="$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)"
  [ "$first_release" = "$version" ] || fail "metainfo's newest release is '$first_release', not $version"
fi

man="$unpacked/usr/share/man/man1/velmora.1.gz"
if [ -f "$man" ]; then
  # As man renders it on a terminal (and lintian checks it): the UTF-8 device, which has the
  # Chinese words the page names.
  out="$(zcat "$man" | groff -man -Tutf8 -ww -z 2>&1)" || fail "groff on the manual page"
  [ -z "$out" ] || fail "manual page: $out"
  zcat "$man" | grep -q "^\.TH VELMORA 1 .* \"Velmora $version\"" || fail "manual page not of $version"
fi

changelog="$unpacked/usr/share/doc/velmora/changelog.gz"
if [ -f "$changelog" ]; then
  top="$(zcat "$changelog" | head -1)"
  [[ "$top" == "velmora ($version) "* ]] || fail "changelog's newest entry is '$top', not $version"
fi

# The packaged programs: stripped, and answering without a display, as from a text console.
for binary in usr/bin/velmora usr/libexec/velmora/velmora-window; do
  [ ! -f "$unpacked/$binary" ] || file -b "$unpacked/$binary" |
    grep -q '^ELF .* executable.*, stripped$' || fail "/$binary: a stripped ELF program"
done
program="$unpacked/usr/bin/velmora"
if [ -f "$program" ]; then
  for option in --version --help; do
    status=0
    out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" 2>&1)" ||
      status=$?
    [ "$status" -eq 0 ] || fail "velmora $option: exit status $status"
    echo "package: velmora $option: status $status, $(head -1 <<<"$out")"
  done
  [ "$(env -u DISPLAY "$program" --version)" = "velmora $version" ] || fail "velmora --version"
  # The sheets are drawn by the window's program, found where the package put it.
  printf 'name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8\n%s\n' \
    P1,5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005 \
    >"$unpacked/one.csv"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$unpacked" \
    "$program" --batch "$unpacked/one.csv" -o "$unpacked/one-results.csv" --sheets "$unpacked/sheets" ||
    fail "velmora --batch --sheets: exit status $?"
  sheets=("$unpacked"/sheets/P1-*.pdf)
  [ -f "${sheets[0]}" ] || fail "velmora --batch --sheets: no sheet written"
  echo "package: velmora --batch --sheets: ${sheets[0]##*/}"
fi

if [ "$failures" -gt 0 ]; then
  echo "package: $deb FAILED ($failures checks)"
  exit 1
fi
echo "package: $deb passes lintian, appstreamcli, desktop-file-validate and groff"
echo "package: Depends: $depends"
