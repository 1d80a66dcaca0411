#!/bin/bash
# The built program as a player starts it, on its own Xvfb: during the loading screen a close
# request ends it with exit code 0; once ready, a typed rack and Enter fill the list, a
# screenshot is saved, and a close request ends it with exit code 0 again.
# Arguments: PROGRAM HELPER DATA_FOLDER OUTPUT_FOLDER. Needs xvfb-run and xdotool.
set -euo pipefail

if [[ -z "${QUORVEL_EIGENES_XVFB:-}" ]]; then
    for werkzeug in xvfb-run xdotool; do
        command -v "$werkzeug" >/dev/null || { echo "missing $werkzeug (Debian packages xvfb and xdotool)" >&2; exit 1; }
    done
    export QUORVEL_EIGENES_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

programm=$1 helfer=$2 daten=$3 aus=$4
# The real X11 platform of this Xvfb, whatever the caller chose.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$aus"
arbeit=$(mktemp -d)
pid=""
schluss() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
    rm -rf "$arbeit"
}
trap schluss EXIT
cp "$daten"/DB1.txt "$daten"/Bewertung1.txt "$daten"/Bewertung2.txt "$arbeit"/
cd "$arbeit"

titel="Quorvel, the Plexar Diverod"
fenster_von() {  # the window of the process $1, once it is mapped
    local i
    for i in $(seq 1 200); do
        local w
        w=$(xdotool search --onlyvisible --pid "$1" --name "$titel" 2>/dev/null | head -1 || true)
        if [[ -n "$w" ]]; then echo "$w"; return 0; fi
        sleep 0.05
    done
    echo "no window of process $1 appeared" >&2
    return 1
}
ende_abwarten() {  # sets $code to the exit code of process $1, which must end within 10 s
    local i
    for i in $(seq 1 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            code=0
            wait "$1" || code=$?
            return 0
        fi
        sleep 0.1
    done
    kill -9 "$1"
    echo "the program did not end after the close request" >&2
    return 1
}

# 1. Closed while the loading screen shows.
"$programm" 2>"$aus/laden.err" &
pid=$!
w=$(fenster_von "$pid")
"$helfer" bild "$w" "$aus/laden.png"
"$helfer" schliessen "$w"
ende_abwarten "$pid"
[[ "$code" == 0 ]] || { echo "closing during the loading screen: exit code $code" >&2; exit 1; }

# 2. A search from the keyboard.
"$programm" 2>"$aus/suche.err" &
pid=$!
w=$(fenster_von "$pid")
sleep 3.2  # the loading screen goes eight ticks of 300 ms after loading
xdotool windowfocus --sync "$w"
xdotool type --delay 20 "aeinrst"
xdotool key Return
sleep 1
"$helfer" bild "$w" "$aus/fenster.png"
kill -0 "$pid"
"$helfer" schliessen "$w"
ende_abwarten "$pid"
[[ "$code" == 0 ]] || { echo "closing after the search: exit code $code" >&2; exit 1; }

# The screenshot shows more than a blank window.
bytes=$(stat -c %s "$aus/fenster.png")
(( bytes > 20000 )) || { echo "the screenshot looks empty ($bytes bytes)" >&2; exit 1; }
echo "screenshot: $aus/fenster.png"
