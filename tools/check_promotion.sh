#!/usr/bin/env bash
# Regenerates the promotion content into a temporary folder and compares it
# with the committed assets: every generated file must be there unchanged,
# and assets/promotion/ must hold nothing the program no longer writes.
#
#   check_promotion.sh <make_promotion> <assets folder> <pop-up key> <full-list key>
set -u
tool=$1
assets=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$tool" "$out" "$3" "$4" || { echo "make_promotion failed"; exit 1; }

status=0
while IFS= read -r file; do
    rel=${file#"$out"/}
    if ! cmp -s "$file" "$assets/$rel"; then
        echo "assets/$rel differs from what make_promotion writes; rebuild and run: ninja regenerate_make_promotion"
        status=1
    fi
done < <(find "$out" -type f | sort)
while IFS= read -r file; do
    rel=${file#"$assets"/}
    if [ ! -e "$out/$rel" ]; then
        echo "assets/$rel is no longer written by make_promotion; remove it"
        status=1
    fi
done < <(find "$assets/promotion" -type f | sort)
exit $status
