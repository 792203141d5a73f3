# Shared by the scripts beside it: moves to the project's root and offers `install_packages`, `quietly`,
# `showing_steps`, `build` and `run_tests`.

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

# Runs a build with its output kept aside. On a terminal one line shows how many of its steps are done; the
# whole output is shown only when the build fails.
showing_steps() {
    local log status=0 line shown=
    log=$(mktemp)
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [[ -t 1 && $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
            printf '\r%s of %s steps done' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
            shown=1
        fi
    done < <(NINJA_STATUS='[%f/%t] ' "$@" 2>&1 || echo "$?" >"$log.status")
    [[ -n $shown ]] && printf '\n'
    [[ -f $log.status ]] && status=$(<"$log.status")
    ((status == 0)) || cat "$log" >&2
    rm -f "$log" "$log.status"
    return "$status"
}

# build PRESET on|off [TARGET...]: builds in build/PRESET, with or without the tests.
build() {
    local preset=$1 tests=$2
    shift 2
    cmake --preset "$preset" -DHV_TESTS="$tests" --log-level=WARNING >/dev/null &&
        cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}

# run_tests PRESET [CTEST_OPTION...]: runs the tests of build/PRESET, showing the output of each test that fails,
# and then names why each skipped test was skipped. Sets `passed`, `failed` and `skipped` to the counts, and
# fails when a test failed or none ran.
run_tests() {
    local preset=$1 log status=0
    shift
    log=$(mktemp)
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@" |
        tee "$log" || status=$?
    # Each test ends on a line such as " 12/724 Test  #12: Name ....   Passed    0.05 sec".
    passed=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log" || true)
    skipped=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped +[0-9.]+ sec$' "$log" || true)
    failed=$(($(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" || true) - passed - skipped))
    rm -f "$log"
    ((skipped == 0)) || skip_reasons "build/$preset/Testing/Temporary/LastTest.log"
    ((status == 0 && failed == 0 && passed + skipped > 0))
}

# Prints, for each reason that a test gave for its skip, how many tests it skipped.
skip_reasons() {
    awk '/: Skipped$/ { getline; count[$0]++ }
         END { for (reason in count) printf "Skipped %d test%s, as %s\n", count[reason],
                                            count[reason] == 1 ? "" : "s", reason }' "$1" | sort
}

# The line that ends a run of tests, as "Tests: 720 passed, 1 failed, 5 skipped".
verdict() {
    local line="$1: $2 passed, $3 failed"
    (($4 == 0)) || line+=", $4 skipped"
    echo "$line"
}
