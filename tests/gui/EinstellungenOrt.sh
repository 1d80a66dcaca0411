#!/bin/bash
# Settings.txt lies beside the program file even when the folder's name is not valid in the
# locale's encoding. The program is copied into such folders and started there.
# Arguments: PROGRAM OUTPUT_FOLDER
set -u
programm=$1 aus=$2
rm -rf "$aus"
mkdir -p "$aus/arbeit"
fehler=0
wurzel_vorher=0
[[ -e /Settings.txt ]] && wurzel_vorher=1

fall() {
    local name=$1 ordner=$2 sprache=$3
    mkdir -p "$aus/$ordner"
    cp "$programm" "$aus/$ordner/quorvel"
    (cd "$aus/arbeit" && exec env LC_ALL="$sprache" QT_QPA_PLATFORM=offscreen "$aus/$ordner/quorvel") &
    local pid=$!
    for _ in $(seq 100); do
        [[ -s "$aus/$ordner/Settings.txt" ]] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [[ "$(od -An -c "$aus/$ordner/Settings.txt" 2>/dev/null | tr -s ' ')" != " [ L a n g u a g e ] \t \t 0 \r \n" ]]; then
        echo "FAIL: $name: no Settings.txt beside the program" >&2
        fehler=1
    fi
    if [[ $wurzel_vorher -eq 0 && -e /Settings.txt ]]; then
        echo "FAIL: $name: Settings.txt written to /" >&2
        rm -f /Settings.txt
        fehler=1
    fi
}

fall "plain folder" "einfach" C.UTF-8
fall "folder name with byte FF" $'\xff' C.UTF-8
fall "Latin-1 umlaut under LC_ALL=C" $'j\xfcrgen' C
exit $fehler
