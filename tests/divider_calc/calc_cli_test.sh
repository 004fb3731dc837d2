#!/usr/bin/env bash
# ohmira-cli calc prints the two result labels of a calculator exactly as the window shows them.
source "$(dirname "$0")/../cli/cli_expect.sh"

expect 0 $' 5.000 V\n 500u A' -- calc 1 --voltage 10 --r1 10 k --r2 10 k
expect 0 $' 3.826 V\n 1m74 A' -- --decimal-separator , calc 1 --voltage 12 --r1 4.7 k --r2 2,2 k --current '' u
expect 0 $' 3.826 V\n 1m74 A' -- --decimal-separator . calc 1 --voltage 12 --r1 4,7 k --r2 2.2 k --current 0 A
expect 0 $' 9.000 V\n-800u A' -- calc 2 --voltage 10 --r1 10 k --r2 10 k --current 100 u
# A negative IIN flows back into the divider: a current like any other.
expect 0 $' 6.000 V\n-7m00 A' -- calc 2 --voltage 5 --r1 1 k --r2 1 k --current -1 m
expect 0 $' 4.000 V\n-6m00 A' -- calc 4 --voltage 5 --r1 1 k --r2 1 k --current -1 m
expect 0 $' 0.000 V\n Undefined A' -- calc 2 --voltage 10 --r1 10 k --r2 0 k
expect 0 $' 0.052 V\n Undefined A' -- --decimal-separator . calc 4 --r2 1.5 k --voltage 0.0315 --r1 1 k

# Texts that start with "-", or look like options, are field texts all the same.
expect 0 $' -10.000 V\n-550u A' -- --decimal-separator . calc 3 --voltage -4.5 --r1 10 k --r2 10 k --current -100 u
expect 0 $' -10.000 V\n-550u A' -- --decimal-separator . calc 3 --voltage=-4.5 --r1 10 k --r2 10 k --current=-100 u
expect 0 $'Undefined V\nUndefined A' -- calc 1 --voltage 10 --r1 -abc k --r2 10 k
expect 0 $'Undefined V\nUndefined A' -- calc 1 --voltage --r1 --r1 10 k --r2 10 k
expect 0 $'Undefined V\nUndefined A' -- calc 1 --voltage 10 --r1 10 k --r2 10 k --current ' ' u

# Resistances in ohms and the current in microamperes, as the window starts, unless a unit follows.
same 0 calc 1 --voltage 10 --r1 10000 --r2 2.2 k == calc 1 --voltage 10 --r1 10 k --r2 2200 R
same 0 calc 1 --voltage 10 --r1 10 K --r2 0.01 M == calc 1 --voltage 10 --r1 10 k --r2 10 k
same 0 calc 2 --voltage 10 --r1 1 k --r2 1 k --current 100 == calc 2 --voltage 10 --r1 1 k --r2 1 k --current 0.1 m
same 0 calc 3 --voltage 5 --r1 1 k --r2 1 k --current 2000 n == calc 3 --voltage 5 --r1 1 k --r2 1 k --current 2 u
same 0 calc 4 --voltage 5 --r1 1 k --r2 1 k --current 0.001 A == calc 4 --voltage 5 --r1 1 k --r2 1 k --current 1 m
expect 0 $' 9.990 V\n 999u A' -- calc 1 --voltage 10 --r1 10 --r2 10 k

# An empty required field.
expect 0 $'Undefined V\nUndefined A' -- calc 1 --voltage '' --r1 10 k --r2 10 k
expect 0 $'Undefined V\nUndefined A' -- calc 4 --voltage 5 --r1 10 k --r2 '' k

# An arithmetic error: its text on standard error, nothing on standard output, status 1.
expect 1 "" -- calc 1 --voltage 10 --r1 10 k --r2 0 k
expect_stderr "Neplatná početní operace"
expect 1 "" -- calc 3 --voltage 5 --r1 10 k --r2 0 k
expect_stderr "Dělení nulou"

# Usage errors.
expect 2 "" -- calc 5 --voltage 10 --r1 10 k --r2 10 k
expect 2 "" -- calc 1 --voltage 10 --r1 10 m --r2 10 k
expect 2 "" -- calc 1 --voltage 10 --r1 10 k --r2 10 k --current 1 mA
expect 2 "" -- calc 1 --voltage 10 --r1 10 k
expect 2 "" -- calc 1 --voltage 10 --r1 --r2 10 k
"$cli" calc --help | grep -q '^Použití:' || { echo "FAILED: calc --help"; failures=$((failures + 1)); }
finish
