#!/usr/bin/env bash
# ohmira-cli --lang en: every subcommand prints the window's English texts, its messages and
# help in English, with the same numbers and exit statuses as in Czech.
source "$(dirname "$0")/cli_expect.sh"

combination_header=$' Result [Ohm]\t R1 [Ohm]\t R2 [Ohm]\t Error [%]\t Diff. [Ohm]'
expect 0 "Series combination
$combination_header
"$'NA\tNA\tNA\tNA\tNA'"
Parallel combination
$combination_header
"$' 956R\t 1k20\t 4k70\t-4.407\t-44R1
 1k14\t 1k50\t 4k70\t13.710\t 137R
 825R\t 1k00\t 4k70\t-17.544\t-175R
 1k30\t 1k80\t 4k70\t30.154\t 302R
 698R\t 820R\t 4k70\t-30.181\t-302R' -- --lang en combine 1 k --known 4700 R
expect 1 "" -- combine abc --lang=en
expect_stderr "The value entered is not a number"

expect 0 $'  Vout corr. [V]\t  Vin corr. [V]\t R1 [Ohm]\t R2 [Ohm]\t  I1 [A]\t  I2 [A]\t Error Vout [%]\t Diff. Vout [V]\t  Diff. Vin [V]
4.950\t12.121\t 4k70\t 3k30\t 1m50\t 1m50\t-1.000\t-50m0\t 121m
4.904\t12.234\t 6k80\t 4k70\t 1m04\t 1m04\t-1.913\t-95m7\t 234m
4.865\t12.333\t 2k20\t 1k50\t 3m24\t 3m24\t-2.703\t-135m\t 333m
4.857\t12.353\t 10k0\t 6k80\t 714u\t 714u\t-2.857\t-143m\t 353m
4.800\t12.500\t 1k50\t 1k00\t 4m80\t 4m80\t-4.000\t-200m\t 500m
4.800\t12.500\t 3k30\t 2k20\t 2m18\t 2m18\t-4.000\t-200m\t 500m' \
  -- --lang en divider --uin 12 --uout 5 --decade R2 4 --series E6
expect 1 "" -- --lang en divider --uin x --uout 5
expect_stderr "The values entered are not numbers"
expect 1 "" -- --lang en divider --uin 12 --uout 5 --max-current 0
expect_stderr "The I1 limit must be above zero."

expect 0 $' 9.000 V\n-800u A' -- --lang en calc 2 --voltage 10 --r1 10 k --r2 10 k --current 100 u
expect 1 "" -- --lang en calc 1 --voltage 10 --r1 0 --r2 0 --current 0
expect_stderr "Invalid arithmetic operation"

expect 0 $' 1.00\t 1.50\t 2.20\t 3.30\t 4.70\t 6.80' -- --lang en series E6

expect 0 $'Network\tResult [Ohm]\tError [%]\tDifference [Ohm]\tParts
4k30\t 4k30\t-8.5106\t-400.0000\t1
5k10\t 5k10\t8.5106\t400.0000\t1
2k00 + 2k70\t 4k70\t0\t0\t2
1k10 + 3k60\t 4k70\t0\t0\t2' -- --lang en network 4k7 --parts 2 --best 2 --exclude 4k7
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf '10\n22 abc\n' >"$folder/values.txt"
expect 1 "" -- --lang en network 1k --values "$folder/values.txt"
expect_stderr "Line 2 of the file cannot be read: “22 abc”"
expect 1 "" -- --lang en network 1k --values "$folder/missing.txt"
expect_stderr "The file “missing.txt” cannot be read"

expect 0 $'Method\tMin [V]\tNominal [V]\tMax [V]\tDeviation [%]
Worst case\t4.32051\t5.01071\t5.7037\t13.830
Statistical (RSS)\t4.33697\t5.01071\t5.68444\t13.446
Monte Carlo 99.73 %\t4.38713\t5.01071\t5.64086\t12.576
In window: 97.67 %' -- --lang en tolerance --uin 12 --r1 68 k --r2 1.8 M --iout 0.1 m \
  --series E12 --window 4.5 5.5
expect 1 "" -- --lang en tolerance --uin 12 --r1 10 k --r2 0 --iout 0
expect_stderr "Resistor R2 must be greater than 0."

expect 0 " 4m70" -- --lang en format voltage 0.0047

# Czech stays the default, and only the two codes are taken.
expect 1 "" -- combine abc
expect_stderr "Zadaný řetězec není číslo"
expect 1 "" -- --lang cs combine abc
expect_stderr "Zadaný řetězec není číslo"
# After "--", "--lang=en" is a value, not the language.
expect 1 "" -- combine -- --lang=en
expect_stderr "Zadaný řetězec není číslo"
expect_usage '--lang: jazyk musí být cs nebo en, ne „de“' -- --lang de series E6
expect_usage '--lang: jazyk musí být cs nebo en, ne „“' -- --lang= series E6
expect_usage 'series: the series must be E6, E12, E24, E48, E96 or E192, not E7' -- --lang en series E7

# The help names the window's controls by their English names, and nothing of it is Czech.
help=$("$cli" --lang en divider --help)
for name in '"Divider design" tab' '"I1 max:"' '"Build from pair"'; do
    [[ $help == *"$name"* ]] || { echo "FAILED: divider help without $name"; failures=$((failures + 1)); }
done
for command in "" combine divider calc series network tolerance format yield; do
    # shellcheck disable=SC2086
    if "$cli" --lang en $command --help | grep -q '[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„]'; then
        echo "FAILED: Czech in the help of '$command'"
        failures=$((failures + 1))
    fi
done

finish
