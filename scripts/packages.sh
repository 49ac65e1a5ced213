# The Debian 12 packages that the scripts need, and the way to get them. Sourced, not run.

# To build the Linux program and show pages with sound and video.
linux_packages=(g++ cmake ninja-build pkgconf libwebkit2gtk-4.1-dev fonts-dejavu-core
  gstreamer1.0-plugins-good gstreamer1.0-libav)

# To drive it on a desktop of its own.
desktop_packages=(xvfb openbox xdotool wmctrl x11-utils python3)

install_missing() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}
