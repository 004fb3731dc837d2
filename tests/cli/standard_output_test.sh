#!/usr/bin/env bash
# Output that cannot be written ends with status 1 and a message, never with a success; a reader
# that closes the pipe early ends the program quietly, as it ends other Unix tools.
source "$(dirname "$0")/cli_expect.sh"
err=$(mktemp)
out=$(mktemp)
trap 'rm -f "$err" "$out"' EXIT

# full_device STATUS STDERR -- ARGS...: ohmira-cli ARGS with standard output on a full device.
full_device() {
    local status=$1 message=$2
    shift 3
    "$cli" "$@" >/dev/full 2>"$err"
    local actual=$?
    if [[ $actual -ne $status || $(cat "$err") != "$message" ]]; then
        echo "FAILED: ohmira-cli $* >/dev/full"
        echo "  status $actual, expected $status; said '$(cat "$err")', expected '$message'"
        failures=$((failures + 1))
    fi
}

full="Výstup nelze zapsat: na zařízení není místo"
full_device 1 "$full" -- series E6
full_device 1 "$full" -- --help
full_device 1 "$full" -- network 4k7 --parts 4 --best 1000
full_device 1 "$full" -- tolerance --uin 12 --r1 68 k --r2 1.8 M --window 4.5 5.5
# What wrote nothing keeps its own status and message.
full_device 1 "Zadaná hodnota je mimo rozsah" -- combine -- -5 k
full_device 3 "" -- divider --uin '' --uout 5

"$cli" series E6 >&- 2>"$err"
status=$?
[[ $status -eq 1 && $(cat "$err") == "Výstup nelze zapsat: výstup je zavřený" ]] \
    || { echo "FAILED: closed standard output: status $status, '$(cat "$err")'"; failures=$((failures + 1)); }
# Open for reading only, the system's cause is no closed output.
"$cli" series E6 1</dev/null 2>"$err"
status=$?
[[ $status -eq 1 && $(cat "$err") == "Výstup nelze zapsat: výstup je otevřen jen pro čtení" ]] \
    || { echo "FAILED: read-only standard output: status $status, '$(cat "$err")'"; failures=$((failures + 1)); }

launcher=$OHMIRA_OUTPUT_LAUNCHER
# A pipe set not to wait, whose reader drains slowly: the program waits until it takes more and
# writes everything.
many=$(seq 1 60000)
whole=$("$cli" format resistance $many | cksum)
slow=$("$launcher" nonblocking "$cli" format resistance $many 2>"$err" | (sleep 1; cksum))
[[ $slow == "$whole" && ! -s $err ]] \
    || { echo "FAILED: a slow reader of a pipe set not to wait: '$slow', said '$(cat "$err")'"; failures=$((failures + 1)); }

# A reader that stops after one line: the first line, then an end by SIGPIPE (128 + 13) without
# a word, also where the shell had SIGPIPE ignored.
values=$(seq 1 60000)
reader_gone() {
    "$cli" format resistance $values 2>"$err" | head -1 >"$out"
    local status=${PIPESTATUS[0]}
    if [[ $status -ne 141 || $(cat "$out") != " 1R00" || -s $err ]]; then
        echo "FAILED: a reader gone $1: status $status, '$(cat "$out")', said '$(cat "$err")'"
        failures=$((failures + 1))
    fi
}
reader_gone "early"
before=$failures
(trap '' PIPE; reader_gone "with SIGPIPE ignored"; exit $((failures - before))) || failures=$((failures + 1))
# With SIGPIPE blocked, as on Windows, the write fails with EPIPE instead: still no word.
"$launcher" sigpipe-blocked "$cli" format resistance $values 2>"$err" | head -1 >"$out"
status=${PIPESTATUS[0]}
[[ $status -eq 1 && $(cat "$out") == " 1R00" && ! -s $err ]] \
    || { echo "FAILED: a reader gone with SIGPIPE blocked: status $status, said '$(cat "$err")'"; failures=$((failures + 1)); }
finish
