#!/usr/bin/env bash
# Runs the trandle window on SDL's dummy video driver with no audio device,
# lets it play the fixture (whose sound falls due every 0.6 s) for a while,
# then stops it with a signal. Passes when the game said once that it runs
# silent and quit cleanly.
#
#   window_run.sh <trandle> <animation file> <signal>
set -u
trandle=$1
anim=$2
signal=$3

err=$(mktemp)
trap 'rm -f "$err"' EXIT
# A shell without job control starts background commands with SIGINT
# ignored; the game must see the signal as a terminal would send it.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none env --default-signal=INT "$trandle" --anim "$anim" 2> "$err" &
pid=$!

# The audio is opened after the window, so once the game has spoken the
# window (and its signal handling) is up.
for _ in $(seq 100); do
    grep -q "runs silent" "$err" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
sleep 1.5
kill "-$signal" "$pid"
wait "$pid"
status=$?

cat "$err"
silent=$(grep -c "no audio device" "$err")
if [ "$status" -ne 0 ]; then
    echo "FAIL: SIG$signal ended the game with status $status"
    exit 1
fi
if [ "$silent" -ne 1 ]; then
    echo "FAIL: the missing audio device was told $silent times"
    exit 1
fi
echo "PASS: silent, said so once, quit cleanly on SIG$signal"
