#!/usr/bin/env bash
# The translations are complete: lupdate collects the texts of the sources into a copy of each
# translations/*.ts, and the test fails on an entry without its translation (a text added or
# changed in the sources) or one whose text the sources no longer have; lrelease must then
# compile the copy. The .ts files themselves stay as they are.
# Usage: translations_test.sh LUPDATE LRELEASE PROJECT_DIR SOURCE_FOLDER...
set -euo pipefail

lupdate=$1 lrelease=$2 project=$3
shift 3
folders=()
for folder in "$@"; do folders+=("$project/$folder"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$project"/translations/*.ts; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -extensions cpp,h "${folders[@]}" -ts "$copy"
  # A message's source is the line before its translation.
  if grep -B1 -E '<translation type="(unfinished|obsolete|vanished)"' "$copy" |
      grep -o '<source>.*</source>' | sed "s|^|$(basename "$ts"): not translated or no longer used: |"; then
    status=1
  fi
  if ! "$lrelease" -silent "$copy" -qm "$work/check.qm"; then
    echo "$(basename "$ts"): lrelease failed"
    status=1
  fi
done
exit $status
