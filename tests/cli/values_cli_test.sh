#!/usr/bin/env bash
# ohmira-cli format and series print exactly what the window shows; format reads numbers as the
# fields do, with either decimal separator.
source "$(dirname "$0")/cli_expect.sh"

tab=$'\t'
expect 0 $' 1.00\t 1.50\t 2.20\t 3.30\t 4.70\t 6.80' -- series E6
expect 0 " 1.00${tab} 1.10${tab} 1.20${tab} 1.30${tab} 1.50${tab} 1.60${tab} 1.80${tab} 2.00${tab} 2.20${tab} 2.40${tab} 2.70${tab} 3.00
 3.30${tab} 3.60${tab} 3.90${tab} 4.30${tab} 4.70${tab} 5.10${tab} 5.60${tab} 6.20${tab} 6.80${tab} 7.50${tab} 8.20${tab} 9.10" -- series E24
[[ $("$cli" series E192 | wc -l) -eq 16 && $("$cli" series E192 | tail -c 6) == ' 9.88' ]] \
    || { echo "FAILED: E192 has sixteen rows ending in 9.88"; failures=$((failures + 1)); }

expect 0 $' 4k70\n-1k50\n 100M\nInf\n 124R\n 1000R' -- format resistance 4700 -1500 1e8 100000001 123.456 999.45
expect 0 $' 0n30\n 12u3\n-1m50' -- format current 3.045e-10 1.234e-5 -0.0015
expect 0 $' 0u00\n 1u00\n-2562V' -- format voltage -- 4.9e-7 5e-7 -2562.14
expect 0 $'-0R47' -- format resistance -- -0.47
expect 0 $' 4V70\n 3V30' -- format voltage 4,7 3.3
expect 0 $' 3R30' -- format resistance 3,3 --decimal-separator ,
expect 0 $' 3R30' -- --decimal-separator . format resistance 3,3

# Usage errors: 2, with a short usage text on standard error.
expect 2 "" -- format voltage 1e400
expect 2 "" -- --decimal-separator , format voltage 1.000,5
expect 2 "" -- format weight 1
expect 2 "" -- series E7
expect 2 "" --
for command in "" format series; do
    "$cli" $command --help | grep -q '^Použití:' || { echo "FAILED: $command --help"; failures=$((failures + 1)); }
done
finish
