# Sourced by the command-line tests: `expect STATUS EXPECTED_STDOUT -- ARGS...` runs ohmira-cli
# with ARGS and compares its exit status and its whole standard output exactly;
# `expect_stderr TEXT` then compares the standard error of that run; `expect_usage MESSAGE --
# ARGS...` expects a usage error: status 2, nothing on standard output and MESSAGE as the first
# line of standard error; `same STATUS ARGS... == ARGS...` runs two command lines that must
# answer the same (status, standard output and standard error) and end with STATUS;
# `posix_system` is true where ohmira-cli runs on a POSIX system (not a Windows build under
# Wine). Ends with `finish`.
set -u
cli=$1
failures=0

posix_system() { [[ ${OHMIRA_CLI_SYSTEM:-posix} == posix ]]; }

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
        [[ -z $last_stderr ]] || printf '%s\n' "$last_stderr" | sed 's/^/  stderr: /'
        failures=$((failures + 1))
    fi
}

expect_stderr() {
    if [[ "$last_stderr" != "$1" ]]; then
        echo "FAILED: standard error was '$last_stderr', expected '$1'"
        failures=$((failures + 1))
    fi
}

expect_usage() {
    local message=$1
    shift
    expect 2 "" "$@"
    if [[ "${last_stderr%%$'\n'*}" != "$message" ]]; then
        echo "FAILED: ohmira-cli ${*:2}"
        echo "  said '${last_stderr%%$'\n'*}', expected '$message'"
        failures=$((failures + 1))
    fi
}

same() {
    local status=$1 left=() right=() side=left
    shift
    for argument in "$@"; do
        if [[ $side == left && $argument == "==" ]]; then side=right; continue; fi
        if [[ $side == left ]]; then left+=("$argument"); else right+=("$argument"); fi
    done
    local out1 err1 status1 out2 err2 status2
    out1=$("$cli" "${left[@]}" 2>/tmp/ohmira-forms-err1.$$); status1=$?
    out2=$("$cli" "${right[@]}" 2>/tmp/ohmira-forms-err2.$$); status2=$?
    err1=$(cat /tmp/ohmira-forms-err1.$$); err2=$(cat /tmp/ohmira-forms-err2.$$)
    rm -f /tmp/ohmira-forms-err1.$$ /tmp/ohmira-forms-err2.$$
    if [[ $status1 -ne $status || $status2 -ne $status || "$out1" != "$out2" || "$err1" != "$err2" ]]; then
        echo "FAILED: ohmira-cli ${left[*]}"
        echo "   and: ohmira-cli ${right[*]}"
        echo "  status $status1 and $status2, expected $status"
        diff <(printf '%s\n' "$out1" "$err1") <(printf '%s\n' "$out2" "$err2") | sed 's/^/  /'
        failures=$((failures + 1))
    fi
}

finish() {
    if ((failures)); then echo "$failures failed"; exit 1; fi
    echo "all passed"
}
