#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorvel and runs it or its tests.
#
#   bash setup.sh run        install, build, start the program on its shipped data
#   bash setup.sh test       install, build, run every test
#   bash setup.sh sanitize   the tests again, built with AddressSanitizer and UBSan
#   bash setup.sh bench      the benchmarks
#
# Run it as root or as a user who may use sudo; only the package installation needs root.
set -euo pipefail
cd "$(dirname "$0")"

PAKETE=(cmake ninja-build g++ pkg-config
        qt6-base-dev libgl-dev
        googletest libgtest-dev libgmock-dev libbenchmark-dev
        wngerman an
        xvfb xauth xdotool x11-apps fonts-dejavu-core)

pakete_installieren() {
    local fehlend=()
    for p in "${PAKETE[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    local als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    echo "Installing: ${fehlend[*]}"
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${fehlend[@]}"
}

bauen() {
    local ordner=$1
    shift
    local streng=()
    [ "${CI:-}" = "true" ] && streng=(-DQUORVEL_WERROR=ON)
    cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release "${streng[@]}" "$@"
    cmake --build "$ordner" --parallel
}

# The window tests want a real X server; Xvfb stands in where there is no display.
mit_display() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

befehl=${1:-}
case "$befehl" in
    run)
        pakete_installieren
        bauen build
        cd build/daten
        if [ -x ../quorvel ]; then
            exec ../quorvel
        fi
        ../quorvel-suche --rack AFEEZHRB --forbidden "" --extra 1
        ;;
    test)
        pakete_installieren
        bauen build
        mit_display ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        ;;
    sanitize)
        pakete_installieren
        bauen build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCH=OFF
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
            mit_display ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
        ;;
    bench)
        pakete_installieren
        bauen build
        cmake --build build --target bench
        ;;
    *)
        echo "usage: bash setup.sh run|test|sanitize|bench" >&2
        exit 2
        ;;
esac
