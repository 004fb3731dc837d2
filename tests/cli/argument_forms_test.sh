#!/usr/bin/env bash
# Every subcommand reads the argument forms alike: `--option=` is an empty field exactly like
# `--option ''`, and after `--` every argument is a value, even after an option with several
# values. Each row runs two command lines that must answer the same (status, standard output
# and standard error), and gives the status both must end with.
set -u
cli=$1
failures=0

# same STATUS ARGS... == ARGS...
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

# An empty value written with "=".
same 3 combine 4.7 k --known= M == combine 4.7 k --known '' M
same 3 divider --uin= --uout=5 --iout=0 == divider --uin '' --uout 5 --iout 0
same 3 divider --uin=12 --uout= == divider --uin 12 --uout ''
same 0 divider --uin=12 --uout=5 --iout= == divider --uin 12 --uout 5 --iout ''
same 1 divider --uin=12 --uout=5 --given R1 '' k == divider --uin 12 --uout 5 --given R1 '' k
same 0 calc 1 --voltage= --r1 10 k --r2 10 k --current 100 u \
    == calc 1 --voltage '' --r1 10 k --r2 10 k --current 100 u
same 0 calc 2 --voltage 10 --r1= k --r2 10 k --current= u \
    == calc 2 --voltage 10 --r1 '' k --r2 10 k --current '' u
same 0 tolerance --uin= --r1 1 k --r2 1 k == tolerance --uin '' --r1 1 k --r2 1 k
same 0 tolerance --uin=12 --r1= k --r2 1 k --window= 5 \
    == tolerance --uin 12 --r1 '' k --r2 1 k --window '' 5
same 0 tolerance --uin=12 --r1 1 k --r2 1 k --r2-tol= == tolerance --uin 12 --r1 1 k --r2 1 k --r2-tol ''
same 2 --decimal-separator= format resistance 1 == --decimal-separator '' format resistance 1

# After "--" every argument is a value, also after an option with several values.
same 1 combine --known 1 M -- -inf R == combine -- -inf R
same 1 combine --known 1 M -- --5 R == combine -- --5 R
same 0 combine --known 4.7 k --series E24 -- 10 k == combine 10 k --known 4.7 k --series E24
same 0 calc --voltage 10 --r1 10 k --r2 10 k --current 100 u -- 1 \
    == calc 1 --voltage 10 --r1 10 k --r2 10 k --current 100 u
same 0 format resistance -- -1500 -0.47 == format resistance -1500 -0.47

if ((failures)); then echo "$failures failed"; exit 1; fi
echo "all passed"
