#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window mode need.
# As root it runs apt-get; otherwise it prints the command and fails.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev
  libsdl2-dev libsdl2-mixer-dev libfreetype-dev libepoxy-dev libgl-dev libglm-dev libpng-dev
  sqlite3 fonts-dejavu-core fonts-wqy-microhei faketime
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libegl-mesa0 libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Run as root:" >&2
  echo "  apt-get update && $cmd" >&2
  exit 1
fi

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$cmd
