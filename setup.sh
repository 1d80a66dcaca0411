#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorvel and runs it or its tests.
#
#   bash setup.sh run        install, build, start the program on its shipped data
#   bash setup.sh test       install, build, run every test
#   bash setup.sh sanitize   the tests again, built with AddressSanitizer and UBSan
#   bash setup.sh fuzz [S]   each fuzz target for S seconds (default 15), with clang's libFuzzer
#   bash setup.sh bench      the benchmarks
#
# Run it as root or as a user who may use sudo; only the package installation needs root.
set -euo pipefail
cd "$(dirname "$0")"

PAKETE=(cmake ninja-build g++ pkg-config
        qt6-base-dev libgl-dev
        googletest libgtest-dev libgmock-dev libbenchmark-dev
        tanglet-data zlib1g-dev an clang libclang-rt-14-dev
        xvfb xauth xdotool libxcb1-dev fonts-dejavu-core)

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
        export UBSAN_OPTIONS=print_stacktrace=1
        # The core under LeakSanitizer too; the window tests without it, since Qt and the
        # font libraries keep caches until the process ends.
        ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -LE fenster
        ASAN_OPTIONS=detect_leaks=0 mit_display ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -L fenster
        ;;
    fuzz)
        pakete_installieren
        sekunden=${2:-15}
        bauen build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_FUZZ=ON \
            -DQUORVEL_SANITIZE=ON -DQUORVEL_GUI=OFF -DQUORVEL_BENCH=OFF
        for ziel in Zahl Einstellungen Suche Sortier; do
            arbeit=build-fuzz/korpus/$ziel
            mkdir -p "$arbeit"
            echo "fuzz_$ziel: $sekunden s"
            if ! build-fuzz/tests/fuzz/fuzz_$ziel -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=4096 \
                -print_final_stats=1 -artifact_prefix="build-fuzz/fund-$ziel-" "$arbeit" "tests/fuzz/korpus/$ziel"; then
                echo "fuzz_$ziel found a failing input: keep it in tests/fuzz/korpus/$ziel/ once fixed" >&2
                exit 1
            fi
        done
        ;;
    bench)
        pakete_installieren
        bauen build
        cmake --build build --target bench
        ;;
    *)
        echo "usage: bash setup.sh run|test|sanitize|fuzz [SECONDS]|bench" >&2
        exit 2
        ;;
esac
