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
Monte Carlo 99,73 %\t4.38713\t5.01071\t5.64086\t12.576
V toleranci: 97.67 %' -- tolerance --uin 12 --r1 68 k --r2 1.8 M --iout 100 u --series E12 --window 4.5 5.5

# Negative input and load, either decimal separator, every input toleranced.
negative="$header"$'
Nejhorší případ\t-1.35563\t-1.21957\t-1.08535\t11.157
Statisticky (RSS)\t-1.30569\t-1.21957\t-1.13344\t7.062
Monte Carlo 99,73 %\t-1.30249\t-1.21957\t-1.13634\t6.824'
expect 0 "$negative" -- --decimal-separator , tolerance --uin=-5 --r1 4,7 k --r2 2.2 k --iout=-250 u --uin-tol 2,5 --iout-tol 20
expect 0 "$negative" -- tolerance --uin -5 --r1 4700 R --r2 2.2 k --iout -0.25 m --uin-tol 2.5 --iout-tol 20 --r1-tol 1 --r2-tol 1 --decimal-separator .

# Resistances in ohms and IOUT in microamperes, as the tab starts, unless a unit follows.
expect 0 "$negative" -- tolerance --uin -5 --r1 4700 --r2 2.2 K --iout -250 --uin-tol 2.5 --iout-tol 20
same 0 tolerance --uin 12 --r1 68000 --r2 1.8 M --iout 100 == tolerance --uin 12 --r1 68 k --r2 1800 K --iout 0.1 m

# Uniform draws, a thousand samples from another seed.
expect 0 "$header"$'
Nejhorší případ\t2.69661\t2.87755\t3.06269\t6.434
Statisticky (RSS)\t2.73103\t2.87755\t3.02407\t5.092
Monte Carlo 99,73 %\t2.71747\t2.87755\t3.04617\t5.860
V toleranci: 69.00 %' -- tolerance --uin 9 --r1 1 k --r2 470 R --dist uniform --samples 1000 --seed 3 --uin-tol 5 --window 2.8 3

# A series' preset stands in for the resistor tolerances that are not given; the seed moves
# only the Monte Carlo row.
rows=$'Nejhorší případ\t5.81633\t6\t6.17647\t3.061
Statisticky (RSS)\t5.84703\t6\t6.15297\t2.550'
expect 0 "$header
$rows"$'\nMonte Carlo 99,73 %\t5.85425\t6\t6.14052\t2.429' -- tolerance --uin 12 --r1 10 k --r2 10 k --series E24 --r1-tol 1
expect 0 "$header
$rows"$'\nMonte Carlo 99,73 %\t5.85425\t6\t6.14052\t2.429' -- tolerance --uin 12 --r1 10 k --r2 10 k --r1-tol 1 --r2-tol 5
expect 0 "$header
$rows"$'\nMonte Carlo 99,73 %\t5.85598\t6\t6.13927\t2.400' -- tolerance --uin 12 --r1 10 k --r2 10 k --r1-tol 1 --r2-tol 5 --seed 13

# Without tolerances every row is the nominal value; at 0 V there is no deviation.
expect 0 "$header"$'
Nejhorší případ\t0\t0\t0\tNA
Statisticky (RSS)\t0\t0\t0\tNA
Monte Carlo 99,73 %\t0\t0\t0\tNA' -- tolerance --uin 0 --r1 1 k --r2 1 k --r1-tol 0 --r2-tol 0

# A load that takes the whole input, 100 uA x 10 k = 1 V, leaves a nominal 0 however the typed
# values round; the band around it is as computed.
expect 0 "$header"$'
Nejhorší případ\t-0.01505\t0\t0.0150995\tNA
Statisticky (RSS)\t-0.00866025\t0\t0.00866025\tNA
Monte Carlo 99,73 %\t-0.00843391\t0\t0.00850329\tNA' -- tolerance --uin 1 --r1 10 k --r2 10 k --iout 100 u --uin-tol 1 --iout-tol 1

# An empty field or one that is not a number: the calculators' Undefined texts.
undefined="$header"$'
Nejhorší případ\tUndefined V\tUndefined V\tUndefined V\tUndefined %
Statisticky (RSS)\tUndefined V\tUndefined V\tUndefined V\tUndefined %
Monte Carlo 99,73 %\tUndefined V\tUndefined V\tUndefined V\tUndefined %'
expect 0 "$undefined" -- tolerance --uin '' --r1 1 k --r2 1 k
expect 0 "$undefined"$'\nV toleranci: Undefined %' -- tolerance --uin 12 --r1 1 k --r2 1 k --r2-tol x --window 1 2
expect 0 "$header"$'
Nejhorší případ\t5.94\t6\t6.06\t1.000
Statisticky (RSS)\t5.95757\t6\t6.04243\t0.707
Monte Carlo 99,73 %\t5.95914\t6\t6.04115\t0.686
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
"$cli" tolerance --help | grep -q '^Použití:' || { echo "FAILED: tolerance --help"; failures=$((failures + 1)); }
# The other circuits, their outputs by hand without tolerances: a feedback regulator 0.8 V x
# (1 + 31.6k / 10k) + 50 nA x 31.6k, a three-terminal one 1.25 V x (1 + 390 / 240) + 50 uA x 390,
# a divider 2k / 2k into 2k: 12 V x 1k / 3k.
exact() {
    printf '%s\nNejhorší případ\t%s\t%s\t%s\t0.000\nStatisticky (RSS)\t%s\t%s\t%s\t0.000\nMonte Carlo 99,73 %%\t%s\t%s\t%s\t0.000' \
        "$header" "$1" "$1" "$1" "$1" "$1" "$1" "$1" "$1" "$1"
}
expect 0 "$(exact 3.32958)" -- tolerance --circuit feedback --vref 0.8 --r1 31.6 k --r2 10 k --ipin 50 n --r1-tol 0 --r2-tol 0
expect 0 "$(exact 3.30075)" -- tolerance --circuit adjust --vref 1.25 --r1 240 --r2 390 --ipin 50 u --r1-tol 0 --r2-tol 0
expect 0 "$(exact 4)" -- tolerance --circuit rload --uin 12 --r1 2 k --r2 2 k --rload 2 k --r1-tol 0 --r2-tol 0
# A window at the worst case holds every sample: the normal is cut at the tolerance.
expect 0 "$header"$'
Nejhorší případ\t3.24516\t3.32958\t3.41605\t2.597
Statisticky (RSS)\t3.2807\t3.32958\t3.37846\t1.468
Monte Carlo 99,73 %\t3.28184\t3.32958\t3.37753\t1.440
V toleranci: 100.00 %' -- tolerance --circuit feedback --vref 0.8 --r1 31.6 k --r2 10 k --ipin 50 n --ipin-tol 100 --vref-tol 1 --window 3.24516 3.41605
expect_usage "--rload: zapojení rload ho potřebuje" -- tolerance --circuit rload --uin 12 --r1 2 k --r2 2 k
expect_usage "--uin: zapojení feedback takový vstup nemá" -- tolerance --circuit feedback --uin 1 --r1 2 k --r2 2 k
expect 1 "" -- tolerance --circuit feedback --vref 0.8 --r1 31.6 k --r2 10 k --ipin 50 n --ipin-tol 101
expect_stderr "Tolerance IFB musí být od 0 % do 100 %."

finish
