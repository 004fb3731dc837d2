#!/usr/bin/env bash
# Every subcommand reads its kinds of option alike: a choice by its name only, a unit after a
# value (R, k or M, also r and K as in resistor codes; n, u, m or A), a whole number in decimal
# digits, and the decimal separator "." or ",". Anything else is a usage error that says what
# would be taken.
source "$(dirname "$0")/cli_expect.sh"

series="řada musí být E6, E12, E24, E48, E96 nebo E192, ne"
multiplier="násobitel musí být R, k nebo M, ne"
unit="jednotka musí být n, u, m nebo A, ne"
tolerance=(tolerance --uin 12 --r1 68 k --r2 1.8 M)

# Names, never the numbers of their places in a list.
expect_usage "series: $series 5" -- series 5
expect_usage "--series: $series 1" -- combine 4.7 k --series 1
expect_usage "--series: $series e24" -- network 4k7 --series e24
expect_usage "--series: $series 0" -- divider --uin 12 --uout 5 --series 0
expect_usage "--series: $series E7" -- "${tolerance[@]}" --series E7
expect_usage "--dist: rozdělení musí být normal nebo uniform, ne 1" -- "${tolerance[@]}" --dist 1
expect_usage "--dist: rozdělení musí být normal nebo uniform, ne normální" -- "${tolerance[@]}" --dist normální
expect_usage "quantity: veličina musí být resistance, current nebo voltage, ne 0" -- format 0 1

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
expect_usage "--current: chybí HODNOTA [n|u|m|A]" -- calc 1 --voltage 10 --r1 1 --r2 1 --current
expect_usage "--given: chybí R1|R2 HODNOTA [R|k|M]" -- divider --uin 1 --uout 2 --given R1
expect_usage "--given: R1|R2 VALUE [R|k|M] missing" -- --lang en divider --uin 1 --uout 2 --given R1

# Whole numbers: decimal digits in the range, nothing else.
for text in 0x10 0b1 1e1 +5 ' 5' 5.0 0 1001 -1 ''; do
    expect_usage "--best: musí být celé číslo od 1 do 1000, ne $text" -- network 4k7 --best "$text"
done
same 0 network 2777 --best 010 == network 2777 --best 10
expect_usage "--parts: musí být celé číslo od 1 do 4, ne 0x3" -- network 4k7 --parts 0x3
expect_usage "group: musí být celé číslo od 1 do 4, ne 0x1" -- calc 0x1 --voltage 1 --r1 1 --r2 1
expect_usage "--samples: musí být celé číslo od 1000 do 10000000, ne 1e4" -- "${tolerance[@]}" --samples 1e4
expect_usage "--seed: musí být celé číslo od 0 do 18446744073709551615, ne 0x10" -- "${tolerance[@]}" --seed 0x10
expect_usage "--seed: musí být celé číslo od 0 do 18446744073709551615, ne 18446744073709551616" \
    -- "${tolerance[@]}" --seed 18446744073709551616

# The decimal separator: a full stop or a comma, before the command or after it.
for text in 5 R e ';' '.,' ''; do
    expect_usage "--decimal-separator: desetinný oddělovač musí být „.“ nebo „,“, ne „$text“" \
        -- --decimal-separator "$text" network 4.7 k
done
same 0 network 4.7 k --decimal-separator , == --decimal-separator , network 4,7 k

# Every message speaks the run's language, Czech unless --lang en, CLI11's own too; a repeated
# option is named; the help is pointed to on the next line.
expect_usage "Nečekaný argument: E12" -- series E6 E12
[[ ${last_stderr#*$'\n'} == "Nápovědu vypíše volba --help." ]] \
    || { echo "FAILED: the pointer to the help"; failures=$((failures + 1)); }
expect_usage "Chybí --uout" -- divider --uin 12
# A misspelt command is named, not taken for a missing one.
expect_usage "Chybí příkaz" -- --lang cs
expect_usage "Neznámý příkaz: serie" -- serie E6
expect_usage "Unknown command: serie" -- --lang en serie E6
expect_usage "Nečekaný argument: --frob" -- --frob
expect_usage "--voltage: chybí TEXT" -- calc 2 --voltage
expect_usage "--series nelze zadat spolu s --values" -- network 4k7 --values own.txt --series E6
expect_usage "Volba --known je zadána dvakrát" -- combine 4.7 --known 1 --known 2
expect_usage "Volba --parts je zadána dvakrát" -- network 4k7 --parts 2 --parts=3
expect_usage "Volba --lang je zadána dvakrát" -- --lang cs --lang en series E6
same 0 network 4k7 --exclude 1k --exclude 2k == network 4k7 --exclude "1k;2k"
expect_usage "The following argument was not expected: E12" -- --lang en series E6 E12
expect_usage "The option --known is given twice" -- --lang en combine 4.7 --known 1 --known 2
[[ ${last_stderr#*$'\n'} == "Run with --help for more information." ]] \
    || { echo "FAILED: the pointer to the help in English"; failures=$((failures + 1)); }

# Bytes of the command line that a terminal would take for a command, or that are no UTF-8,
# come back as messages show text.
expect_usage "series: $series ?[31mE12" -- series $'\e[31mE12'
# Windows hands a program its command line as UTF-16, in which such bytes are already U+FFFD.
if posix_system; then
    expect_usage "series: $series ??" -- series $'\xff\xfe'
fi
expect_usage "--lang: jazyk musí být cs nebo en, ne „?[31mred“" -- --lang $'\e[31mred' combine 1

# Arguments left over are named in the order they were given; an argument too long to show is
# cut after 40 characters, as messages cut what they quote.
expect_usage "Nečekané argumenty: 5 6" -- combine 1 k 5 6
expect_usage "The following arguments were not expected: 5 6 7" -- --lang en combine 1 k 5 "6 7"
long=$(printf 'x%.0s' {1..1000})
forty=${long:0:40}
expect_usage "series: $series $forty…" -- series "$long"
expect_usage "Nečekaný argument: $forty…" -- series E6 "$long"
expect_usage "--best: musí být celé číslo od 1 do 1000, ne $forty…" -- network 1k --best="$long"
expect_usage "--lang: jazyk musí být cs nebo en, ne „?[31m${forty:0:35}…“" -- --lang $'\e[31m'"$long" combine 1

# Help states every default and names the choices, in either language.
help_of() { "$cli" --lang en "$@" --help | tr -s ' \n' ' '; }
czech_help_of() { "$cli" "$@" --help | tr -s ' \n' ' '; }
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
for text in "--series NÁZEV Řada obou odporů: E6, E12, E24, E48, E96 nebo E192 (výchozí E12)" \
    "multiplier R|k|M Násobitel hodnoty: R, k nebo M (výchozí R)" \
    "--known HODNOTA [R|k|M] Známý odpor, ke kterému se hledá jen partner, v ohmech, pokud nenásleduje násobitel R, k nebo M; kód odporu"; do
    [[ $(czech_help_of combine) == *"$text"* ]] || { echo "FAILED: Czech combine --help lacks '$text'"; failures=$((failures + 1)); }
done
[[ $(czech_help_of network) == *"--best N Nejlepších sítí pro každý počet odporů (1 až 1000, výchozí 10)"* ]] \
    || { echo "FAILED: Czech network --help: --best"; failures=$((failures + 1)); }
[[ $(czech_help_of tolerance) == *"--window OD DO Okno UOUT ve voltech: od a do (bez výchozí hodnoty)"* ]] \
    || { echo "FAILED: Czech tolerance --help: --window"; failures=$((failures + 1)); }
[[ $(czech_help_of yield) == *"Tolerance R1 a R2 v procentech: 10, 5, 2, 1, 0.5, 0.25 nebo 0.1 (bez výchozí hodnoty)"* ]] \
    || { echo "FAILED: Czech yield --help: --tol is required and has no default"; failures=$((failures + 1)); }
for command in "" format series calc combine divider network tolerance yield; do
    [[ $(help_of $command) != *"INT"* && $(help_of $command) != *"->"[0-9]* ]] \
        || { echo "FAILED: $command --help shows CLI11's numbers"; failures=$((failures + 1)); }
done

# The Czech help has CLI11's headings and markers in Czech, and nothing of the English.
for command in "" format series calc combine divider network tolerance yield; do
    # shellcheck disable=SC2086
    help=$("$cli" $command --help)
    [[ $help == *"Použití: ohmira-cli"* && $help == *$'\nVolby:\n'* && $help == *"Vypíše tuto nápovědu a skončí"* ]] \
        || { echo "FAILED: '$command' --help without Czech headings"; failures=$((failures + 1)); }
    for english in Usage: Options: Positionals: Subcommands: REQUIRED Excludes: Needs: OPTIONS " the " " in " " of "; do
        [[ $help != *"$english"* ]] || { echo "FAILED: '$command' --help has '$english'"; failures=$((failures + 1)); }
    done
done
# Descriptions start in one column, counted in characters: NÁZEV takes five, in six bytes.
"$cli" divider --help | grep -qx '  --series NÁZEV              Řada R1 a R2: E6, E12, E24, E48, E96 nebo E192 (výchozí E12)' \
    || { echo "FAILED: Czech divider --help: --series out of line"; failures=$((failures + 1)); }
finish
