#!/usr/bin/env bash
# Runs a command with XDG_DATA_HOME in a fresh temporary folder, removed
# afterwards, so the user data a game run writes (the leaderboard, the
# analytics log, the saved online parameters) never reaches the caller's
# own and no run sees an earlier run's.
#
#   with_temp_data.sh <command> [args...]
set -u
data=$(mktemp -d "${TMPDIR:-/tmp}/trandle-data.XXXXXX") || exit 1
XDG_DATA_HOME=$data "$@"
status=$?
rm -rf "$data"
exit $status
