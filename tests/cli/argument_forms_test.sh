#!/usr/bin/env bash
# Every subcommand reads the argument forms alike: `--option=` is an empty field exactly like
# `--option ''`; after `--` every argument is a value, even after an option with several values
# or one whose unit was left out; and the argument after a value is its unit only when it is a
# word. Each row runs two command lines that must answer the same (status, standard output and
# standard error), and gives the status both must end with.
source "$(dirname "$0")/cli_expect.sh"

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


# After a value whose unit was left out, "--" still ends the options.
same 1 combine --known 1 -- -5 k == combine -- -5 k
same 1 combine --known 1 -- --5 == combine -- --5
same 0 calc --voltage 10 --r1 10 --r2 10 k --current 100 -- 1 \
    == calc 1 --voltage 10 --r1 10 R --r2 10 k --current 100 u
same 0 divider --uin 12 --uout 5 --given R1 10 -- == divider --uin 12 --uout 5 --given R1 10 R

# The value written with "=", its unit after it or left out.
same 0 tolerance --uin 12 --r1=68 k --r2=1.8 M --iout=100 \
    == tolerance --uin 12 --r1 68 k --r2 1.8 M --iout 100 u
same 0 divider --uin 12 --uout 5 --given=R1 10 k == divider --uin 12 --uout 5 --given R1 10 k

# A unit is a word: a number after a value is the next argument, whatever the order.
same 0 combine --known 1 4.7 == combine 4.7 --known 1 R
same 0 calc --voltage 10 --r1 10 1 --r2 10 == calc 1 --voltage 10 --r1 10 R --r2 10 R
same 0 network --exclude 4k7 4k7 --parts 1 == network 4k7 --exclude 4k7 R --parts 1
finish
