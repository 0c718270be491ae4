#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
# With --fuzz also clang and its libFuzzer and sanitizer runtimes (scripts/fuzz.sh); playing and
# the tests do not need them.
set -euo pipefail
PACKAGES=(cmake g++ make pkg-config libsdl2-dev libfreetype-dev fonts-dejavu-core libstb-dev
          libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev)
for option in "$@"; do
  case $option in
    --fuzz) PACKAGES+=(clang libclang-rt-dev) ;;
    *) echo "deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
