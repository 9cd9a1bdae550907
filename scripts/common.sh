# Shared by the scripts: moves to the project's root and offers the steps they all take.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${KAVEL_JOBS:-$(nproc)}
export LSAN_OPTIONS=suppressions=$PWD/scripts/leaks.supp:print_suppressions=0

install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -v -E '^(#|$)' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        command -v clang++-19 >/dev/null && return
        echo "There is no apt here. Install what these Debian packages hold: ${wanted[*]}" >&2
        exit 1
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${wanted[@]}"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" --parallel "$jobs" --target "${@:-all}" -- --quiet >&2
}
