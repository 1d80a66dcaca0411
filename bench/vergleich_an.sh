#!/usr/bin/env bash
# Wall time of the whole quorvel-suche process (load, search, print) against the anagram
# program an of the Debian package an, on the same rack and the same word list.
#
#   bench/vergleich_an.sh [BUILD_DIR [RACK [RUNS]]]     defaults: ./build AFEEZHRB 11
#
# Both get the same task: every word of the list that the rack's letters make, no board
# letters, no minimum value (quorvel-suche --min 0; its other options at their defaults).
# an reads a dictionary of one word per line in the locale's encoding, LF line ends, and
# folds case itself; so it gets DB1.txt converted from Windows-1252 to UTF-8 with the CR of
# each CR LF removed, the words left in upper case. an is run in a UTF-8 locale.
# The two programs are run in turn, after one untimed run of each; the script prints the
# median wall time of each and their ratio.

set -euo pipefail

build=${1:-./build}
rack=${2:-AFEEZHRB}
runs=${3:-11}
an=/usr/games/an

suche="$build/quorvel-suche"
daten="$build/daten"

fehler() {
    echo "vergleich_an.sh: $*" >&2
    exit 2
}

[[ $runs =~ ^[1-9][0-9]*$ ]] || fehler "the number of runs must be a positive whole number, not '$runs'"
[[ -x $suche ]] || fehler "no quorvel-suche in '$build' (build it first: cmake --build $build)"
for f in DB1.txt Bewertung1.txt Bewertung2.txt; do
    [[ -r $daten/$f ]] || fehler "the data file '$daten/$f' is missing (build the target quorvel_daten)"
done
if [[ ! -x $an ]]; then
    echo "vergleich_an.sh: $an is not installed (Debian package an); no comparison made."
    exit 0
fi

# A UTF-8 locale for an and for the rack text on the command lines.
if locale -a 2>/dev/null | grep -qix 'C.utf-\?8'; then
    export LC_ALL=C.UTF-8
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
liste="$arbeit/DB1.utf8.txt"
iconv -f WINDOWS-1252 -t UTF-8 "$daten/DB1.txt" | sed 's/\r$//' >"$liste" ||
    fehler "could not convert '$daten/DB1.txt' to UTF-8"

quorvel_befehl=("$suche" --data "$daten" --rack "$rack" --min 0)
an_befehl=("$an" -w "$rack" -d "$liste")

# Microseconds now; bash 5 reads the clock without starting a process.
jetzt_us() {
    if [[ -n ${EPOCHREALTIME:-} ]]; then
        echo "${EPOCHREALTIME//[!0-9]/}"
    else
        echo $(($(date +%s%N) / 1000))
    fi
}

# Runs the command once with its output thrown away and prints its wall time in microseconds.
messen() {
    local anfang ende
    anfang=$(jetzt_us)
    "$@" >/dev/null
    ende=$(jetzt_us)
    echo $((ende - anfang))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

kleinster() { sort -n | head -n 1; }

ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }

# The untimed runs warm the file cache and show that both solve the task.
quorvel_ausgabe=$("${quorvel_befehl[@]}")
an_woerter=$("${an_befehl[@]}" | grep -c . || true)
quorvel_woerter=$(printf '%s\n' "$quorvel_ausgabe" | tail -n 1)

q_zeiten=()
a_zeiten=()
for ((i = 0; i < runs; i++)); do
    q_zeiten+=("$(messen "${quorvel_befehl[@]}")")
    a_zeiten+=("$(messen "${an_befehl[@]}")")
done

q_median=$(printf '%s\n' "${q_zeiten[@]}" | median)
a_median=$(printf '%s\n' "${a_zeiten[@]}" | median)
q_min=$(printf '%s\n' "${q_zeiten[@]}" | kleinster)
a_min=$(printf '%s\n' "${a_zeiten[@]}" | kleinster)
verhaeltnis=$(awk -v q="$q_median" -v a="$a_median" 'BEGIN { printf "%.3f", q / a }')
verhaeltnis_min=$(awk -v q="$q_min" -v a="$a_min" 'BEGIN { printf "%.3f", q / a }')
erreicht=$(awk -v v="$verhaeltnis" 'BEGIN { print (v <= 0.05) ? "met" : "missed" }')

echo "Whole process, rack $rack, word list $daten/DB1.txt ($(wc -l <"$liste") words), $runs runs each, in turn"
echo "  quorvel-suche --min 0   median $(ms "$q_median") ms   fastest $(ms "$q_min") ms   ($quorvel_woerter)"
echo "  an -w                   median $(ms "$a_median") ms   fastest $(ms "$a_min") ms   ($an_woerter words; an also takes Ä, Ö, Ü for A, O, U)"
echo "  ratio quorvel/an        of the medians $verhaeltnis (aim <= 0.05: $erreicht), of the fastest runs $verhaeltnis_min"
