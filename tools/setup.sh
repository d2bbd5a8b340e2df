# Shared by ./run and ./check, which set $root first: the Debian packages that they need, and the build.

game_packages=(g++ cmake ninja-build pkg-config ccache mold fonts-lato libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libx11-dev libcurl4-openssl-dev ca-certificates libtomlplusplus-dev nlohmann-json3-dev libfmt-dev libmd-dev)
test_packages=(clang-format-14 clang-14 libgtest-dev libcpp-httplib-dev libssl-dev openssl xvfb xauth xdotool)

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. If the build fails, install the equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]. Only a build of "all" needs the tests' libraries.
build() {
  local folder=$1 target=$2
  shift 2
  [[ $target == all ]] && set -- -DKOLVANE_TESTS=ON "$@"
  [[ -f $folder/build.ninja ]] || set -- -DKOLVANE_TESTS=OFF "$@"
  if (($#)); then cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null; fi
  cmake --build "$folder" --target "$target"
}
