#!/usr/bin/env bash
# Every subcommand reads its kinds of option alike: a choice by its name only, a unit after a
# value (R, k or M, also r and K as in resistor codes; n, u, m or A), a whole number in decimal
# digits, and the decimal separator "." or ",". Anything else is a usage error that says what
# would be taken.
source "$(dirname "$0")/cli_expect.sh"

series="the series must be E6, E12, E24, E48, E96 or E192, not"
multiplier="the multiplier must be R, k or M, not"
unit="the unit must be n, u, m or A, not"
tolerance=(tolerance --uin 12 --r1 68 k --r2 1.8 M)

# Names, never the numbers of their places in a list.
expect_usage "series: $series 5" -- series 5
expect_usage "--series: $series 1" -- combine 4.7 k --series 1
expect_usage "--series: $series e24" -- network 4k7 --series e24
expect_usage "--series: $series 0" -- divider --uin 12 --uout 5 --series 0
expect_usage "--series: $series E7" -- "${tolerance[@]}" --series E7
expect_usage "--dist: the distribution must be normal or uniform, not 1" -- "${tolerance[@]}" --dist 1
expect_usage "--dist: the distribution must be normal or uniform, not normální" -- "${tolerance[@]}" --dist normální
expect_usage "quantity: the quantity must be resistance, current or voltage, not 0" -- format 0 1

# Multipliers: R, k or M, and r or K; never a number, never m for milli.
for text in 0 2 x m mR kΩ; do
    expect_usage "multiplier: $multiplier $text" -- combine 4.7 "$text"
    expect_usage "multiplier: $multiplier $text" -- network 4.7 "$text"
done
expect_usage "--known: $multiplier m" -- combine 4.7 k --known 1 m
expect_usage "--r1: $multiplier m" -- calc 1 --voltage 10 --r1 10 m --r2 1 k
expect_usage "--r2: $multiplier Ohm" -- tolerance --uin 12 --r1 68 k --r2 1 Ohm
expect_usage "--given: $multiplier x" -- divider --uin 12 --uout 5 --given R1 10 x
expect_usage "--exclude: $multiplier m" -- network 4k7 --exclude 1 m
same 0 combine 4.7 K == combine 4.7 k
same 0 network 4.7 r == network 4.7 R
same 0 calc 1 --voltage 10 --r1 1 K --r2 2 r == calc 1 --voltage 10 --r1 1 k --r2 2 R

# Currents: n, u, m or A.
expect_usage "--current: $unit mA" -- calc 1 --voltage 10 --r1 10 k --r2 10 k --current 1 mA
expect_usage "--iout: $unit U" -- divider --uin 12 --uout 5 --iout 1 U
expect_usage "--iout: $unit µ" -- "${tolerance[@]}" --iout 1 µ

# A value whose unit may follow, missing: the message counts no unit.
expect_usage "--current: VALUE [n|u|m|A] missing" -- calc 1 --voltage 10 --r1 1 --r2 1 --current
expect_usage "--given: R1|R2 VALUE [R|k|M] missing" -- divider --uin 1 --uout 2 --given R1

# Whole numbers: decimal digits in the range, nothing else.
for text in 0x10 0b1 1e1 +5 ' 5' 5.0 0 1001 -1 ''; do
    expect_usage "--best: must be a whole number from 1 to 1000, not $text" -- network 4k7 --best "$text"
done
same 0 network 2777 --best 010 == network 2777 --best 10
expect_usage "--parts: must be a whole number from 1 to 4, not 0x3" -- network 4k7 --parts 0x3
expect_usage "group: must be a whole number from 1 to 4, not 0x1" -- calc 0x1 --voltage 1 --r1 1 --r2 1
expect_usage "--samples: must be a whole number from 1000 to 10000000, not 1e4" -- "${tolerance[@]}" --samples 1e4
expect_usage "--seed: must be a whole number from 0 to 18446744073709551615, not 0x10" -- "${tolerance[@]}" --seed 0x10
expect_usage "--seed: must be a whole number from 0 to 18446744073709551615, not 18446744073709551616" \
    -- "${tolerance[@]}" --seed 18446744073709551616

# The decimal separator: a full stop or a comma, before the command or after it.
for text in 5 R e ';' '.,' ''; do
    expect_usage "--decimal-separator: the decimal separator must be \".\" or \",\", not \"$text\"" \
        -- --decimal-separator "$text" network 4.7 k
done
same 0 network 4.7 k --decimal-separator , == --decimal-separator , network 4,7 k

# Help states every default and names the choices.
help_of() { "$cli" "$@" --help | tr -s ' \n' ' '; }
for text in "--series NAME The series of both resistors: E6, E12, E24, E48, E96 or E192 (default E12)" \
    "multiplier R|k|M The multiplier of the value: R, k or M (default R)" \
    "--known VALUE [R|k|M] A known resistor, whose partner alone is searched, in ohms unless a multiplier R, k or M follows"; do
    [[ $(help_of combine) == *"$text"* ]] || { echo "FAILED: combine --help lacks '$text'"; failures=$((failures + 1)); }
done
for text in "--dist NAME The distribution of the Monte Carlo draws: normal or uniform (default normal)" \
    "--iout VALUE [n|u|m|A] IOUT field text, the load current (divider), in microamperes unless a unit n, u, m or A follows (default 0)"; do
    [[ $(help_of tolerance) == *"$text"* ]] || { echo "FAILED: tolerance --help lacks '$text'"; failures=$((failures + 1)); }
done
[[ $(help_of divider) == *"--iout VALUE [n|u|m|A] IOUT field text, the load current, in microamperes unless"* ]] \
    || { echo "FAILED: divider --help: IOUT in microamperes"; failures=$((failures + 1)); }
[[ $(help_of calc) == *"in microamperes unless a unit n, u, m or A follows (default 0)"* ]] \
    || { echo "FAILED: calc --help: the current in microamperes"; failures=$((failures + 1)); }
[[ $(help_of network) == *"--best N The best networks of each count of resistors (1 to 1000, default 10)"* ]] \
    || { echo "FAILED: network --help: --best"; failures=$((failures + 1)); }
for command in "" format series calc combine divider network tolerance; do
    [[ $(help_of $command) != *"INT"* && $(help_of $command) != *"->"[0-9]* ]] \
        || { echo "FAILED: $command --help shows CLI11's numbers"; failures=$((failures + 1)); }
done
finish
