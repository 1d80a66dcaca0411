#!/bin/bash
# quorvel-suche must fail with exit code 2 and a message whenever its output is lost.
# Arguments: PROGRAM SMALL_DATA_FOLDER FULL_DATA_FOLDER
set -u
programm=$1 klein=$2 gross=$3
fehler=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# Each case: a name, then a shell snippet that runs "$programm" with its output lost.
fall() {
    local name=$1 befehl=$2
    bash -c "$befehl" _ "$programm" "$klein" "$gross" 2>"$err"
    local rc=$?
    if [[ $rc -ne 2 ]] || ! grep -q "cannot write the output" "$err"; then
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
exit $fehler
