# Sourced by the command-line tests: `expect STATUS EXPECTED_STDOUT -- ARGS...` runs ohmira-cli
# with ARGS and compares its exit status and its whole standard output exactly;
# `expect_stderr TEXT` then compares the standard error of that run. Ends with `finish`.
set -u
cli=$1
failures=0

expect() {
    local status=$1 expected=$2
    shift 3
    actual=$("$cli" "$@" 2>/tmp/ohmira-cli-stderr.$$)
    actual_status=$?
    last_stderr=$(cat /tmp/ohmira-cli-stderr.$$)
    rm -f /tmp/ohmira-cli-stderr.$$
    if [[ $actual_status -ne $status || "$actual" != "$expected" ]]; then
        echo "FAILED: ohmira-cli $*"
        echo "  status $actual_status, expected $status"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | sed 's/^/  /'
        failures=$((failures + 1))
    fi
}

expect_stderr() {
    if [[ "$last_stderr" != "$1" ]]; then
        echo "FAILED: standard error was '$last_stderr', expected '$1'"
        failures=$((failures + 1))
    fi
}

finish() {
    if ((failures)); then echo "$failures failed"; exit 1; fi
    echo "all passed"
}
