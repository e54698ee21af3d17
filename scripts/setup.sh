#!/usr/bin/env bash
# Installs every Debian package the build, the run and the tests need, plus the
# Font Awesome 5 files from npm. Idempotent: does nothing when all of it is
# already present. Arguments name further packages a caller needs as well
# (scripts/package.sh: the packaging tools).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtwebengine5-dev
  qtmultimedia5-dev libqt5sql5-sqlite libqt5svg5-dev qtdeclarative5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtquick-layouts qml-module-qtgraphicaleffects qml-module-qtquick-dialogs
  qml-module-qt-labs-platform qml-module-qtwebengine qml-module-qtmultimedia
  qml-module-qttest qml-module-qtquick-window2 qml-module-qtqml-models2
  libqt5multimedia5-plugins gstreamer1.0-plugins-good gstreamer1.0-plugins-base
  gstreamer1.0-libav
  libvlc-dev vlc-plugin-base
  libmbedtls-dev libqrcodegencpp-dev libcpp-httplib-dev libsqlite3-dev
  libicu-dev libopencc-dev libopencc-data
  xvfb xauth zbar-tools mingw-w64 openbox xdotool libxcb1-dev
  ffmpeg librsvg2-bin imagemagick
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming fontconfig
  curl ca-certificates ccache
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Unpacks the npm package NAME@VERSION into a fresh temporary folder and prints
# that folder (the files are under package/). npm fetches through the machine's
# own configuration, so no registry is named here; Debian's npm is installed
# when it is missing.
npm_unpack() {
  if ! command -v npm >/dev/null 2>&1; then
    echo "setup: installing npm" >&2
    local sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >&2
  fi
  local tmp tgz
  tmp="$(mktemp -d)"
  tgz="$(cd "$tmp" && npm pack --silent --ignore-scripts "$1" | tail -n 1)"
  if [ -z "$tgz" ] || [ ! -f "$tmp/$tgz" ]; then
    echo "setup: npm pack $1 failed" >&2
    rm -rf "$tmp"
    return 1
  fi
  tar xzf "$tmp/$tgz" -C "$tmp"
  echo "$tmp"
}

# Font Awesome 5 Free from npm (never committed). The package ships the faces
# as TrueType under webfonts/; the build maps them onto the resource names the
# program loads ("Font Awesome 5 Free-Solid-900.otf", ...).
fa_dir="$root/third_party/fontawesome"
if [ ! -f "$fa_dir/webfonts/fa-solid-900.ttf" ]; then
  echo "setup: fetching @fortawesome/fontawesome-free@5.15.4"
  tmp="$(npm_unpack @fortawesome/fontawesome-free@5.15.4)"
  mkdir -p "$fa_dir"
  rm -rf "$fa_dir/webfonts"
  cp -r "$tmp/package/webfonts" "$fa_dir/webfonts"
  cp "$tmp/package/LICENSE.txt" "$fa_dir/"
  rm -rf "$tmp"
fi

# Ruffle, the open-source Flash emulator (MIT/Apache-2.0), from npm (never
# committed): it plays the stroke-order animations in the web view now that no
# browser engine runs Flash. Only the files the page loads are kept.
ruffle_dir="$root/third_party/ruffle"
if [ ! -f "$ruffle_dir/ruffle.js" ]; then
  echo "setup: fetching @ruffle-rs/ruffle@0.6.0"
  tmp="$(npm_unpack @ruffle-rs/ruffle@0.6.0)"
  rm -rf "$ruffle_dir"
  mkdir -p "$ruffle_dir"
  cp "$tmp"/package/*.js "$tmp"/package/*.wasm "$tmp"/package/LICENSE_* "$tmp"/package/package.json "$ruffle_dir/"
  rm -rf "$tmp"
fi
