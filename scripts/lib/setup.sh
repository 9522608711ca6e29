# setup.sh -- shared by the play and test commands: makes sure the Debian
# packages the game builds with are present, then configures and builds.
# Sourced, not run.

FUSEFIGHT_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core libenet-dev
  googletest libgtest-dev libbenchmark-dev
  libx11-dev xvfb xauth xdotool imagemagick tesseract-ocr tesseract-ocr-eng
  desktop-file-utils appstream
)

# Installs whatever is missing when run as root; otherwise names the exact
# command and stops, since nothing can be built without the packages.
fusefight_install_packages() {
  local missing=() pkg
  for pkg in "${FUSEFIGHT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Fusefight needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# fusefight_build PRESET -- configure and build with one of the project's
# CMake presets (CMakePresets.json), the same ones a developer uses by hand.
fusefight_build() {
  local preset=$1
  (cd "$FUSEFIGHT_ROOT" && cmake --preset "$preset" && cmake --build --preset "$preset" -j "$(nproc)")
}

# fusefight_test PRESET -- every test of that preset's build.
fusefight_test() {
  local preset=$1
  (cd "$FUSEFIGHT_ROOT" && ctest --preset "$preset" -j "$(nproc)")
}
