# Sourced, not run, by every script in scripts/ (run, test, package, fuzz, bench, stress): the Debian packages
# the build needs, how missing ones are installed, and the configure and build steps they share.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Debian packages the build and the tests need. qt6-base-dev carries Qt's Sql and PrintSupport modules beside
# Core, Gui and Widgets; the births database needs the SQLite driver, a plugin that nothing else pulls in.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 libqt6sql6 libqt6sql6-sqlite
                libqt6printsupport6 fonts-dejavu-core)
# The install tests validate the launcher and metainfo with desktop-file-validate and appstreamcli and the
# manual pages with groff; scripts/package finds the package's dependencies with dpkg-shlibdeps.
BUILD_PACKAGES+=(desktop-file-utils appstream groff-base dpkg-dev)
# The printout tests read the text of the PDFs they write back with pdftotext.
BUILD_PACKAGES+=(poppler-utils)
# The timeline's calendar files are parsed back by the system python3's icalendar module (tests/timeline).
BUILD_PACKAGES+=(python3-icalendar)

# What the sanitizer build (scripts/test --sanitize, scripts/fuzz) and scripts/bench add: clang with libFuzzer
# and the sanitizer runtimes, Google Benchmark.
CLANG_PACKAGES=(clang libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        echo "Installing: ${missing[*]}"
        sudo apt-get update -qq
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
        exit 1
    fi
}

# ensure_locale NAME (such as de_DE.UTF-8): generates the locale with localedef (package locales) unless the
# system has it already.
ensure_locale() {
    local name="$1"
    local normal
    normal="$(echo "$name" | sed 's/\.UTF-8$/.utf8/I; s/\.utf-8$/.utf8/')"
    locale -a 2>/dev/null | grep -qxF "$normal" && return 0
    ensure_packages locales
    local input="${name%%.*}" charmap=UTF-8
    [[ "$name" == *.* ]] && charmap="${name#*.}"
    echo "Generating the locale $name"
    if [ "$(id -u)" -eq 0 ]; then
        localedef -i "$input" -f "$charmap" "$name"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo localedef -i "$input" -f "$charmap" "$name"
    else
        echo "The locale $name is missing. Generate it with:"
        echo "  sudo localedef -i $input -f $charmap $name"
        exit 1
    fi
}

# The sanitizer build in build-sanitize/: clang with the fuzz targets (libFuzzer's coverage over the whole project
# and both sanitizers), so that one build serves the sanitized test suite (scripts/test --sanitize) and the fuzz
# runs (scripts/fuzz). Light optimisation and line tables only: reports name files and lines, and the build
# stays quick.
SANITIZE_BUILD_DIR="$ROOT/build-sanitize"
SANITIZE_CMAKE_ARGS=(-DCMAKE_CXX_COMPILER=clang++ -DQUILLON_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
                     "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DQUILLON_BENCH=OFF)

# configure BUILD_DIR [extra cmake arguments...]: a Release build unless the arguments say otherwise.
configure() {
    local dir="$1"
    shift
    local launcher=()
    # A compiler cache, when one is installed, makes rebuilds in several checkouts cheap.
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
}

# configure_and_build BUILD_DIR [extra cmake arguments...]: configures, then builds every target.
configure_and_build() {
    configure "$@"
    cmake --build "$1" -j "$JOBS"
}
