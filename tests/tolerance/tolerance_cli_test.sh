#!/usr/bin/env bash
# ohmira-cli tolerance prints exactly the grid of the tolerance tab and its window share.
source "$(dirname "$0")/../cli/cli_expect.sh"

header=$'Metoda\tMin [V]\tJmenovitě [V]\tMax [V]\tOdchylka [%]'

# The 12 V / 5 V / 100 uA design of E12 with its series' 10 % resistors. The worst-case and
# statistical rows are those of an independent evaluation; the Monte Carlo row is the same on
# every run and every system.
expect 0 "$header"$'
Nejhorší případ\t4.32051\t5.01071\t5.7037\t13.830
Statisticky (RSS)\t4.33697\t5.01071\t5.68444\t13.446
Monte Carlo\t4.33345\t5.01071\t5.68488\t13.516
V toleranci: 97.26 %' -- tolerance --uin 12 --r1 68 k --r2 1.8 M --iout 100 u --series E12 --window 4.5 5.5

# Negative input and load, either decimal separator, every input toleranced.
negative="$header"$'
Nejhorší případ\t-1.35563\t-1.21957\t-1.08535\t11.157
Statisticky (RSS)\t-1.30569\t-1.21957\t-1.13344\t7.062
Monte Carlo\t-1.30553\t-1.21957\t-1.13259\t7.132'
expect 0 "$negative" -- --decimal-separator , tolerance --uin=-5 --r1 4,7 k --r2 2.2 k --iout=-250 u --uin-tol 2,5 --iout-tol 20
expect 0 "$negative" -- tolerance --uin -5 --r1 4700 R --r2 2.2 k --iout -0.25 m --uin-tol 2.5 --iout-tol 20 --r1-tol 1 --r2-tol 1 --decimal-separator .

# Resistances in ohms and IOUT in microamperes, as the tab starts, unless a unit follows.
expect 0 "$negative" -- tolerance --uin -5 --r1 4700 --r2 2.2 K --iout -250 --uin-tol 2.5 --iout-tol 20
same 0 tolerance --uin 12 --r1 68000 --r2 1.8 M --iout 100 == tolerance --uin 12 --r1 68 k --r2 1800 K --iout 0.1 m

# Uniform draws, a thousand samples from another seed.
expect 0 "$header"$'
Nejhorší případ\t2.69661\t2.87755\t3.06269\t6.434
Statisticky (RSS)\t2.73103\t2.87755\t3.02407\t5.092
Monte Carlo\t2.71747\t2.87755\t3.04617\t5.860
V toleranci: 69.00 %' -- tolerance --uin 9 --r1 1 k --r2 470 R --dist uniform --samples 1000 --seed 3 --uin-tol 5 --window 2.8 3

# A series' preset stands in for the resistor tolerances that are not given; the seed moves
# only the Monte Carlo row.
rows=$'Nejhorší případ\t5.81633\t6\t6.17647\t3.061
Statisticky (RSS)\t5.84703\t6\t6.15297\t2.550'
expect 0 "$header
$rows"$'\nMonte Carlo\t5.84175\t6\t6.14886\t2.638' -- tolerance --uin 12 --r1 10 k --r2 10 k --series E24 --r1-tol 1
expect 0 "$header
$rows"$'\nMonte Carlo\t5.84175\t6\t6.14886\t2.638' -- tolerance --uin 12 --r1 10 k --r2 10 k --r1-tol 1 --r2-tol 5
expect 0 "$header
$rows"$'\nMonte Carlo\t5.84469\t6\t6.15084\t2.588' -- tolerance --uin 12 --r1 10 k --r2 10 k --r1-tol 1 --r2-tol 5 --seed 13

# Without tolerances every row is the nominal value; at 0 V there is no deviation.
expect 0 "$header"$'
Nejhorší případ\t0\t0\t0\tNA
Statisticky (RSS)\t0\t0\t0\tNA
Monte Carlo\t0\t0\t0\tNA' -- tolerance --uin 0 --r1 1 k --r2 1 k --r1-tol 0 --r2-tol 0

# A load that takes the whole input, 100 uA x 10 k = 1 V, leaves a nominal 0 however the typed
# values round; the band around it is as computed.
expect 0 "$header"$'
Nejhorší případ\t-0.01505\t0\t0.0150995\tNA
Statisticky (RSS)\t-0.00866025\t0\t0.00866025\tNA
Monte Carlo\t-0.00860535\t0\t0.00873293\tNA' -- tolerance --uin 1 --r1 10 k --r2 10 k --iout 100 u --uin-tol 1 --iout-tol 1

# An empty field or one that is not a number: the calculators' Undefined texts.
undefined="$header"$'
Nejhorší případ\tUndefined V\tUndefined V\tUndefined V\tUndefined %
Statisticky (RSS)\tUndefined V\tUndefined V\tUndefined V\tUndefined %
Monte Carlo\tUndefined V\tUndefined V\tUndefined V\tUndefined %'
expect 0 "$undefined" -- tolerance --uin '' --r1 1 k --r2 1 k
expect 0 "$undefined"$'\nV toleranci: Undefined %' -- tolerance --uin 12 --r1 1 k --r2 1 k --r2-tol x --window 1 2
expect 0 "$header"$'
Nejhorší případ\t5.94\t6\t6.06\t1.000
Statisticky (RSS)\t5.95757\t6\t6.04243\t0.707
Monte Carlo\t5.95735\t6\t6.04253\t0.711
V toleranci: Undefined %' -- tolerance --uin 12 --r1 1 k --r2 1 k --window 5 ''

# Bad inputs: their text on standard error, nothing on standard output, status 1.
expect 1 "" -- tolerance --uin 12 --r1 0 k --r2 1 k
expect_stderr "Odpor R1 musí být větší než 0."
expect 1 "" -- tolerance --uin 12 --r1 1 k --r2 -1 k
expect_stderr "Odpor R2 musí být větší než 0."
expect 1 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --r2-tol 100
expect_stderr "Tolerance R2 musí být alespoň 0 % a méně než 100 %."
expect 1 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --uin-tol -1
expect_stderr "Tolerance UIN musí být alespoň 0 % a méně než 100 %."
expect 1 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --window 5.5 4.5
expect_stderr "Okno UOUT: hodnota „od“ nesmí být větší než hodnota „do“."
expect 1 "" -- tolerance --uin 1e308 --r1 1 k --r2 1 k --uin-tol 50
expect_stderr "Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu čísel."

# Usage errors: 2.
expect 2 "" -- tolerance --uin 12 --r1 1 k
expect 2 "" -- tolerance --uin 12 --r1 1 m --r2 1 k
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --dist 1
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --iout 1 mA
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --series E7
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --dist gauss
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --samples 999
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --samples 10000001
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --seed -1
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --seed 18446744073709551616
expect 2 "" -- tolerance --uin 12 --r1 1 k --r2 1 k --window 1
"$cli" tolerance --help | grep -q '^Usage:' || { echo "FAILED: tolerance --help"; failures=$((failures + 1)); }
finish
