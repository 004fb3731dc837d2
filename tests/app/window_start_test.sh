#!/usr/bin/env bash
# The window program started from a terminal: without a display it ends with status 1 and one
# line, --help and --version answer without one, and a usage error is status 2; Qt's own options
# reach Qt. Usage: window_start_test.sh OHMIRA
set -uo pipefail
ohmira=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Never the user's settings.
export HOME=$work XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANGUAGE=
failures=0

# expect STATUS STDOUT-LINES STDERR-TEXT -- COMMAND...: the status, how many lines standard
# output has, and standard error exactly.
expect() {
  local status=$1 lines=$2 errors=$3
  shift 4
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [[ $got != "$status" || $(wc -l <"$work/out") != "$lines" || $(cat "$work/err") != "$errors" ]]; then
    echo "FAIL: $*: status $got (want $status), $(wc -l <"$work/out") lines out (want $lines)," \
      "standard error: $(cat "$work/err")"
    failures=$((failures + 1))
  fi
}

no_display='ohmira: nenalezen žádný displej; bez něj pracuje ohmira-cli'
expect 1 0 "$no_display" -- env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ohmira"
expect 1 0 "$no_display" -- env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1023 "$ohmira"
expect 1 0 "$no_display" -- env QT_QPA_PLATFORM=no-such-plugin "$ohmira"
# -platform is Qt's: it takes the place of the environment's platform.
expect 1 0 "$no_display" -- env QT_QPA_PLATFORM=offscreen "$ohmira" -platform no-such-plugin
expect 1 0 'ohmira: no display found; ohmira-cli works without one' -- \
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ohmira" --lang en

expect 0 1 '' -- env -u DISPLAY "$ohmira" --version
expect 0 1 '' -- env -u DISPLAY "$ohmira" -platform offscreen --version
help_lines=$(env -u DISPLAY "$ohmira" --help | wc -l)
[[ $help_lines -ge 6 ]] || { echo "FAIL: --help printed $help_lines lines"; failures=$((failures + 1)); }

expect 2 0 $'Nečekaný argument: --frobnicate\nNápovědu vypíše volba --help.' -- \
  env -u DISPLAY "$ohmira" --frobnicate
expect 2 0 $'The option --lang is given twice\nRun with --help for more information.' -- \
  "$ohmira" --lang en --lang cs

[[ ! -e $work/config/ohmira ]] || { echo "FAIL: settings written"; failures=$((failures + 1)); }
exit $((failures > 0))
