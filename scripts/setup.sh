#!/usr/bin/env bash
# Installs what Velmora needs to build, run and test on Debian 12, and nothing that is already there.
# Non-interactive and idempotent: a second run only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake make g++ clang clang-format
  libclang-rt-14-dev  # libFuzzer and clang's sanitizer run-times for clang 14 (fuzz preset)
  libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-noto-cjk
  libqt6svg6  # the SVG icon engine that draws the window icon
  locales
  xvfb xauth openbox xdotool xclip x11-utils  # the real program on an X server (tests/desktop)
  x11-apps  # xwd: a screen grab of the window, for the grey of unwritten fields
  dpkg-dev file  # dpkg-shlibdeps and file, which CPack's Debian package needs
  lintian appstream desktop-file-utils groff-base  # checks of the package (check-package.sh)
  poppler-utils  # pdfinfo and pdftotext read the computation sheet's PDF (tests/ui)
  fonts-dejavu-core  # the Latin face of the computation sheet
  python3-fonttools  # writes the sheet's CJK face at build time (ui/face)
  qt6-translations-l10n  # Qt's own dialogs in Chinese
  qt6-l10n-tools qt6-tools-dev  # lupdate, lrelease and their CMake functions (translations/)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale that writes a decimal comma, so the tests can show that numbers never follow the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "setup: generating de_DE.UTF-8"
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  as_root locale-gen de_DE.UTF-8 >/dev/null
fi
