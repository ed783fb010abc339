#!/usr/bin/env bash
# Installs what Velmora needs on Debian 12, and nothing that is already there: what building and
# running the program need, and with --test what its tests and checks add.
#   scripts/setup.sh           build and run (make run)
#   scripts/setup.sh --test    build, run and test (make check, make test and its steps)
# Non-interactive and idempotent: a second run only checks and returns.
set -euo pipefail

with_tests=false
case "${1:-}" in
  "") ;;
  --test) with_tests=true ;;
  *) echo "usage: setup.sh [--test]" >&2; exit 2 ;;
esac

# Building and running the program.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  qt6-svg-dev  # the figure drawn as SVG (QSvgGenerator)
  qt6-l10n-tools qt6-tools-dev  # lupdate, lrelease and their CMake functions (translations/)
  libharfbuzz-dev libfontconfig-dev  # the sheet's face, cut from the installed one as it is drawn
  fonts-noto-cjk  # the window's Chinese and the source of the sheet's face
  fonts-dejavu-core  # the Latin face of the computation sheet
  libqt6svg6  # the SVG icon engine that draws the window icon
  qt6-translations-l10n  # Qt's own dialogs in Chinese
  qt6-wayland  # Qt's platform plugin for a Wayland desktop
)

# What the tests and checks add.
test_packages=(
  libgtest-dev libbenchmark-dev
  clang clang-format
  libclang-rt-14-dev  # libFuzzer and clang's sanitizer run-times for clang 14 (fuzz preset)
  locales
  ninja-build  # the mutation check's scratch build, which it asks for its compile and link commands
  xvfb xauth openbox xdotool x11-utils  # the real program on an X server (tests/desktop)
  python3-xlib  # the fields copied out one by one in a single process (tests/desktop/field_walk.py)
  x11-apps  # xwd: a screen grab of the window, for the grey of unwritten fields
  sway wtype grim  # the real program under a Wayland compositor, its keys and its screen grabs
  dbus-daemon at-spi2-core python3-pyatspi  # the windows read through the accessibility bus
  dpkg-dev file  # dpkg-shlibdeps and file, which CPack's Debian package needs
  lintian appstream desktop-file-utils groff-base  # checks of the package (check-package.sh)
  poppler-utils  # pdfinfo, pdffonts and pdftotext read the computation sheet's PDF (tests/ui)
)
if $with_tests; then packages+=("${test_packages[@]}"); fi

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
if $with_tests && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "setup: generating de_DE.UTF-8"
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  as_root locale-gen de_DE.UTF-8 >/dev/null
fi
