#!/usr/bin/env bash
# Runs the program as a user would and checks its exit status, how many
# lines it printed (stdout and stderr together) and what they say, so that
# neither a failure that exits 0 nor a success with the wrong words passes.
#
#   expect_run.sh [-C folder] <status> <lines|-> <extended regex|-> <command> [args...]
#
# -C runs the command from that folder; "-" skips a check. The regex is
# matched against the whole output (bash's =~, so ^ and $ are its ends).
set -u
folder=.
if [ "$1" = -C ]; then
    folder=$2
    shift 2
fi
want_status=$1 want_lines=$2 pattern=$3
shift 3

out=$(cd "$folder" && "$@" 2>&1)
status=$?
lines=$(printf '%s' "$out" | grep -c '')
ok=1
if [ "$status" != "$want_status" ]; then
    echo "exit status $status, expected $want_status"
    ok=0
fi
if [ "$want_lines" != - ] && [ "$lines" != "$want_lines" ]; then
    echo "$lines lines of output, expected $want_lines"
    ok=0
fi
if [ "$pattern" != - ] && ! [[ $out =~ $pattern ]]; then
    echo "the output does not match: $pattern"
    ok=0
fi
echo "--- output of: $*"
printf '%s\n' "$out"
[ $ok = 1 ]
