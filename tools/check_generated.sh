#!/usr/bin/env bash
# check_generated.sh TOOL COMMITTED_FOLDER
# Runs an asset generator into a fresh folder and compares every file with
# the committed folder, byte for byte, in both directions.
set -euo pipefail
tool=$1
committed=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$tool" "$fresh"
if ! diff -r "$committed" "$fresh" >/dev/null; then
  echo "$committed differs from a fresh run of $(basename "$tool"):"
  diff -rq "$committed" "$fresh" || true
  echo "rebuild and run: ninja regenerate_$(basename "$tool")"
  exit 1
fi
echo "$committed matches a fresh run of $(basename "$tool")"
