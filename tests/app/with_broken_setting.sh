#!/usr/bin/env bash
# Runs a command with XDG_CONFIG_HOME in a fresh temporary folder in which
# one settings file is broken, removed afterwards.
#
#   with_broken_setting.sh <folder|fifo> <file name> <command> [args...]
#
# folder puts a folder at the file's place, fifo a named pipe with no
# writer (reading it would wait for ever).
set -u
kind=$1 name=$2
shift 2
config=$(mktemp -d "${TMPDIR:-/tmp}/trandle-config.XXXXXX") || exit 1
mkdir -p "$config/trandle"
case $kind in
    folder) mkdir "$config/trandle/$name" ;;
    fifo) mkfifo "$config/trandle/$name" ;;
    *) echo "with_broken_setting.sh: unknown kind $kind"; rm -rf "$config"; exit 2 ;;
esac
XDG_CONFIG_HOME=$config "$@"
status=$?
rm -rf "$config"
exit $status
