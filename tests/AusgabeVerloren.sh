#!/bin/bash
# The command lines must fail with exit code 2 and a message whenever their output is lost.
# Arguments: QUORVEL_SUCHE SMALL_DATA_FOLDER FULL_DATA_FOLDER QUORVEL_BRETT BOARD_DATA_FOLDER
set -u
programm=$1 klein=$2 gross=$3 brett=$4 brettdaten=$5
fehler=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# Each case: a name, then a shell snippet that runs "$programm" with its output lost.
fall() {
    local name=$1 befehl=$2
    bash -c "$befehl" _ "$programm" "$klein" "$gross" "$brett" "$brettdaten" 2>"$err"
    local rc=$?
    if [[ $rc -ne 2 ]] || ! grep -q "cannot write the" "$err"; then
        echo "FAIL: $name: exit $rc, stderr: $(cat "$err")" >&2
        fehler=1
    fi
}

fall "many results to a full disk" '"$1" --data "$3" --rack AFEEZHRB --extra 1 --forbidden "" >/dev/full'
fall "a few results to a full disk" '"$1" --data "$2" --rack AFEEZHRB --extra 1 >/dev/full'
fall "help to a full disk" '"$1" --help >/dev/full'
fall "closed standard output" '"$1" --data "$2" --rack AFEEZHRB >&-'
fall "help to a closed standard output" '"$1" --help >&-'
# The reader is gone before the first write; with SIGPIPE ignored the write fails with EPIPE.
fall "reader gone, SIGPIPE ignored" \
    'trap "" PIPE; { sleep 0.5; "$1" --data "$3" --rack AFEEZHRB --extra 1 --forbidden ""; } | true; exit ${PIPESTATUS[0]}'
# quorvel-brett: the moves of the empty board with ENRSTAI on the full list, and its help.
leer="15/15/15/15/15/15/15/15/15/15/15/15/15/15/15"
fall "moves to a full disk" '"$4" --data "$3" --cgp '"$leer"' --rack ENRSTAI >/dev/full'
fall "a few moves to a full disk" '"$4" --data "$5" --board "$5/obst.txt" --rack BARCKEN >/dev/full'
fall "board help to a full disk" '"$4" --help >/dev/full'
fall "moves to a closed standard output" '"$4" --data "$5" --board "$5/obst.txt" --rack BARCKEN >&-'
fall "moves, reader gone, SIGPIPE ignored" \
    'trap "" PIPE; { sleep 0.5; "$4" --data "$3" --cgp '"$leer"' --rack ENRSTAI; } | true; exit ${PIPESTATUS[0]}'
exit $fehler
