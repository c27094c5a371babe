#!/usr/bin/env bash
# Measures the trandle window from outside, as a player's machine sees it:
# the time to the first picture in the window, the share of one core it
# takes on a still screen and on the animated screens, and its resident
# memory after a minute. It needs an X display (run it under
# xvfb-run -a -s "-screen 0 1280x800x24") and xdotool, xwd and
# ImageMagick's convert (Debian: xvfb xdotool x11-apps imagemagick).
#
#   measure_window.sh <trandle> [runs]
#
# Three plays each run, without sound and with user data in a temporary
# folder removed afterwards:
# - still: the shipped settings, where a full-screen advertisement covers
#   the game from the start and nothing on screen moves;
# - menu: with the full-screen advertisement failing to load, so the intro
#   plays (seconds 2 to 8) and the animated menu is up from about second 35;
# - alert: as menu, with the online parameters of an earlier run switching
#   the promotion pop-up on, an alert that comes up at the start and stays
#   over the menu.
set -u
trandle=${1:?usage: measure_window.sh <trandle> [runs]}
runs=${2:-1}
root="$(cd "$(dirname "$0")/.." && pwd)"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
for tool in xdotool xwd "$convert"; do
    command -v "$tool" > /dev/null || { echo "measure_window.sh: $tool is missing" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "measure_window.sh: no DISPLAY; run it under xvfb-run" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/trandle-measure.XXXXXX") || exit 1
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
ticks=$(getconf CLK_TCK)

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The process's user and system time so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Percent of one core over the given seconds from now.
cpu_percent() {
    local before after start end
    before=$(cpu_ticks)
    start=$(now_ms)
    sleep "$1"
    after=$(cpu_ticks)
    end=$(now_ms)
    awk -v t=$((after - before)) -v hz="$ticks" -v ms=$((end - start)) 'BEGIN { printf "%.1f", 100 * t / hz / (ms / 1000) }'
}
rss_mb() { awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"; }
# Sleeps until the given number of seconds after the start.
until_second() {
    local left=$(($1 * 1000 - ($(now_ms) - started)))
    [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { print ms / 1000 }')"
}

# Starts the game and waits for its window to show a picture that is not
# all black (the window's first frame); sets first to the milliseconds it
# took.
start() {
    mkdir -p "$work/data"
    started=$(now_ms)
    XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=none "$@" "$trandle" 2> "$work/err" &
    pid=$!
    local window= mean
    while kill -0 "$pid" 2> /dev/null; do
        [ -n "$window" ] || window=$(xdotool search --name '^Trandle$' 2> /dev/null | head -n 1)
        if [ -n "$window" ]; then
            mean=$(xwd -id "$window" -silent 2> /dev/null | "$convert" xwd:- -format '%[fx:mean]' info: 2> /dev/null)
            if [ -n "$mean" ] && awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }'; then
                first=$(($(now_ms) - started))
                return 0
            fi
        fi
        sleep 0.02
    done
    echo "measure_window.sh: the game ended before its first frame:" >&2
    cat "$work/err" >&2
    exit 1
}

stop() {
    kill "$pid" && wait "$pid" 2> /dev/null
    pid=
    rm -rf "$work/data"
}

for run in $(seq "$runs"); do
    start env
    until_second 20
    still=$(cpu_percent 10)
    until_second 60
    rss=$(rss_mb)
    stop
    echo "run $run still: first frame ${first} ms, CPU ${still} % (s 20-30), RSS ${rss} MB at 60 s"

    start env XDG_CONFIG_HOME="$root/tests/support/config/full-screen-ad-fails"
    until_second 2
    intro=$(cpu_percent 6)
    until_second 40
    menu=$(cpu_percent 10)
    until_second 60
    rss=$(rss_mb)
    stop
    echo "run $run menu: first frame ${first} ms, CPU ${intro} % on the intro (s 2-8), ${menu} % on the menu (s 40-50), RSS ${rss} MB at 60 s"

    mkdir -p "$work/data/trandle"
    echo '{"popup_promotion": "on"}' > "$work/data/trandle/online-parameters.json"
    start env XDG_CONFIG_HOME="$root/tests/support/config/full-screen-ad-fails"
    until_second 40
    alert=$(cpu_percent 10)
    stop
    echo "run $run alert: first frame ${first} ms, CPU ${alert} % with the alert up over the menu (s 40-50)"
done
