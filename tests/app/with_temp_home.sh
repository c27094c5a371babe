#!/usr/bin/env bash
# Runs a command from a fresh temporary folder, removed afterwards, with
# XDG_CONFIG_HOME and XDG_DATA_HOME in it, so a run reads none of the
# caller's settings, the user data it writes (the leaderboard, the
# analytics log, the saved online parameters) never reaches the caller's
# own, and every file it writes by a relative path (a screenshot, the
# sound system's runtime files) stays in that folder. No run sees an
# earlier run's.
#
#   with_temp_home.sh [--config FOLDER] <command> [args...]
#
# --config copies FOLDER's contents into the temporary settings folder
# first (a settings fixture in the source tree is read, never written).
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/trandle-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/work"
if [ "${1:-}" = --config ]; then
    cp -R "$2/." "$home/config/" || exit 1
    chmod -R u+w "$home/config"
    shift 2
fi
cd "$home/work" || exit 1
XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data "$@"
