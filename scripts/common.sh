# Shared by the scripts of this folder: moves to the project's root and installs packages.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Debian packages, by what they are needed for.
build_packages=(cmake ninja-build libstb-dev)
linux_packages=(g++ qt6-base-dev fonts-liberation2)
windows_packages=(g++-mingw-w64-x86-64-win32)
test_packages=(libgtest-dev xvfb openbox xdotool wmctrl xclip x11-utils
  python3 python3-pil wine wine64)

# A package also counts as there if an installed one provides it under a newer name.
is_installed() {
  dpkg-query --show --showformat='${db:Status-Status} ${Package} ${Provides} \n' |
    grep '^installed ' | tr ', ' '\n\n' | grep -xF -- "$1" >/dev/null
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This needs your system's counterparts of these Debian packages: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}
