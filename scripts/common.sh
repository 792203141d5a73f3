# Shared by the scripts beside it: moves to the project's root and offers `install_packages`, `quietly` and
# `build`.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

program_packages=(g++ cmake ninja-build ccache mold qt6-base-dev qt6-qpa-plugins libgl-dev libsqlite3-dev
                  libxcb1-dev fonts-liberation)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool openbox poppler-utils
               desktop-file-utils)

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    quietly "${as_root[@]}" apt-get update -qq
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Runs a command with its output kept aside, and shows that output only when the command fails.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# build PRESET on|off [TARGET...]: builds in build/PRESET, with or without the tests.
build() {
    local preset=$1 tests=$2
    shift 2
    cmake --preset "$preset" -DHV_TESTS="$tests" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
