#!/usr/bin/env bash
# Every resistance reads a resistor code as the window's fields do: the code carries its own
# multiplier, so the one after it changes nothing, and a plain number reads as before.
source "$(dirname "$0")/cli_expect.sh"

same 0 combine 4k7 --series E24 == combine 4.7 k --series E24
same 0 combine 0R47 k == combine 0.47 R
same 0 combine 88k889 M --series E96 == combine 88.889 k --series E96
same 0 combine 1k --known 4k7 M == combine 1 k --known 4.7 k
same 1 combine 4k7 --known 200M == combine 4k7 --known 200 M
same 1 combine 4m7 == combine abc
same 0 divider --uin 12 --uout 5 --given R1 10k M == divider --uin 12 --uout 5 --given R1 10 k
same 0 divider --uin 12 --uout 5 --given R2 0R47 == divider --uin 12 --uout 5 --given R2 0.47 R
same 0 calc 1 --voltage 12 --r1 4k7 M --r2 2k2 == calc 1 --voltage 12 --r1 4.7 k --r2 2.2 k
same 0 --decimal-separator , calc 3 --voltage 1 --r1 0R47 --r2 R47 k \
    == calc 3 --voltage 1 --r1 0.47 R --r2 0.47 R
same 0 tolerance --uin 12 --r1 68k --r2 1M8 k == tolerance --uin 12 --r1 68 k --r2 1.8 M
expect 0 $' 3.826 V\n 1m74 A' -- calc 1 --voltage 12 --r1 4k7 --r2 2k2
expect 0 $' 4k70\n 0R47\n 2M20\n 1k50' -- format resistance 4k7 0R47 2,2M 1500
expect 2 "" -- format current 4k7
finish
