# Shared by ./run, ./test, ./bench and .ci/run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
jobs=${VORDA_JOBS:-$(nproc)}

install_missing_packages() {
  local wanted missing sudo=()
  wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0

  echo "Installing:" $missing
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET TARGET
build() {
  install_missing_packages
  [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1"
  cmake --build "$root/build/$1" --parallel "$jobs" --target "$2" -- -k 0
}
