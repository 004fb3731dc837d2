#!/usr/bin/env bash
# ohmira-cli combine prints exactly the two grids of the combination tab.
source "$(dirname "$0")/../cli/cli_expect.sh"

header=$' Výsledek [Ohm]\t R1 [Ohm]\t R2 [Ohm]\t Chyba [%]\t Rozdíl [Ohm]'
none=$'NA\tNA\tNA\tNA\tNA'

known_above_wanted="Sériová kombinace
$header
$none
Paralelní kombinace
$header
"$' 956R\t 1k20\t 4k70\t-4.407\t-44R1
 1k14\t 1k50\t 4k70\t13.710\t 137R
 825R\t 1k00\t 4k70\t-17.544\t-175R
 1k30\t 1k80\t 4k70\t30.154\t 302R
 698R\t 820R\t 4k70\t-30.181\t-302R'
expect 0 "$known_above_wanted" -- combine 1 k --known 4700 R
expect 0 "$known_above_wanted" -- --decimal-separator , combine 1,0 k --known 4.7 k --series E12

# 4.7 k alone, then with each small resistor in series: the best series rows for 4.7 k in E12.
series_of_4k70=$' 4k70\t 0R00\t 4k70\t0.000\t 0R00
 4k70\t 0R10\t 4k70\t0.002\t 0R10
 4k70\t 0R12\t 4k70\t0.003\t 0R12
 4k70\t 0R15\t 4k70\t0.003\t 0R15
 4k70\t 0R18\t 4k70\t0.004\t 0R18
 4k70\t 0R22\t 4k70\t0.005\t 0R22
 4k70\t 0R27\t 4k70\t0.006\t 0R27
 4k70\t 0R33\t 4k70\t0.007\t 0R33
 4k70\t 0R39\t 4k70\t0.008\t 0R39
 4k70\t 0R47\t 4k70\t0.010\t 0R47'

known_equal_to_wanted="Sériová kombinace
$header
$series_of_4k70
Paralelní kombinace
$header
$none"
expect 0 "$known_equal_to_wanted" -- --decimal-separator . combine 4,7 k --known 4.7 k

expect 0 "Sériová kombinace
$header
$series_of_4k70
Paralelní kombinace
$header
"$' 4k70\t 4k70\t 82M0\t-0.006\t-0R27
 4k70\t 4k70\t 68M0\t-0.007\t-0R33
 4k70\t 4k70\t 56M0\t-0.008\t-0R39
 4k70\t 4k70\t 47M0\t-0.010\t-0R47
 4k70\t 4k70\t 39M0\t-0.012\t-0R57
 4k70\t 4k70\t 33M0\t-0.014\t-0R67
 4k70\t 4k70\t 27M0\t-0.017\t-0R82
 4k70\t 4k70\t 22M0\t-0.021\t-1R00
 4k70\t 4k70\t 18M0\t-0.026\t-1R23
 4k70\t 4k70\t 15M0\t-0.031\t-1R47' -- --decimal-separator , combine 4.7 k

expect 0 "Sériová kombinace
$header
$none
Paralelní kombinace
$header
"$' 0R05\t 0R10\t 0R10\t0.000\t 0R00' -- combine 0.05 R --series E192
expect 0 "Sériová kombinace
$header
$none
Paralelní kombinace
$header
$none" -- --decimal-separator , combine 0,01 R
expect 0 "Sériová kombinace
$header
"$'Inf\t 33M0\t 68M0\t1.000\t 1M00
 94M0\t 47M0\t 47M0\t-6.000\t-6M00
 90M0\t 22M0\t 68M0\t-10.000\t-10M0
Inf\t 47M0\t 68M0\t15.000\t 15M0'"
Paralelní kombinace
$header
$none" -- combine 100 M --series E6

# Without a multiplier the value is in ohms, as it is with R; K and r are k and R.
same 0 combine 4.7 == combine 4.7 R
same 0 combine 4700 --series E24 == combine 4.7 K --series E24
same 0 combine 1 k --known 4700 == combine 1 k --known 4.7 k
same 0 combine 1 k --known 4.7 K == combine 1 k --known 4.7 k
same 1 combine 4.7 k --known 200000000 == combine 4.7 k --known 200 M

# An empty field ends without a word; messages go to standard error with status 1.
expect 3 "" -- combine '' k
expect 3 "" -- combine 4.7 k --known '' k
expect 1 "" -- combine -- -5 k
expect_stderr "Zadaná hodnota je mimo rozsah"
expect 1 "" -- combine 0.009 R
expect_stderr "Zadaná hodnota je mimo rozsah"
expect 1 "" -- combine 101 M
expect_stderr "Zadaná hodnota je mimo rozsah"
expect 1 "" -- --decimal-separator , combine 1.000,5 k
expect_stderr "Zadaný řetězec není číslo"
expect 1 "" -- combine 4.7 k --known 200 M
expect_stderr "Zadaná pevná hodnota je mimo rozsah"
expect 1 "" -- combine 101 M --known x k
expect_stderr "Zadaný řetězec není číslo"

# Usage errors: 2.
expect 2 "" -- combine 4.7 x
expect 2 "" -- combine 4.7 k --series E7
expect 2 "" -- combine 4.7 k --known 1 Q
expect 2 "" -- combine
expect_usage "multiplier: násobitel musí být R, k nebo M, ne m" -- combine 4.7 m
finish
