#!/usr/bin/env bash
# ohmira-cli divider prints the exact-value label and the grid exactly as the tab shows them.
source "$(dirname "$0")/../cli/cli_expect.sh"

t=$'\t'
header="  UOUT korig [V]${t}  UIN korig [V]${t} R1 [Ohm]${t} R2 [Ohm]${t}  I1 [A]${t}  I2 [A]${t} Chyba UOUT [%]${t} Rozdíl UOUT [V]${t}  Rozdíl UIN [V]"

# R1 given: the exact R2 on the first line, then the fifteen designs within 74 %.
expect 0 "R2 =  7k14 Ohm
$header
4.857${t}12.353${t} 10k0${t} 6k80${t} 714u${t} 714u${t}-2.857${t}-143m${t} 353m
5.407${t}11.098${t} 10k0${t} 8k20${t} 659u${t} 659u${t}8.132${t} 407m${t}-902m
4.308${t}13.929${t} 10k0${t} 5k60${t} 769u${t} 769u${t}-13.846${t}-692m${t} 1V93
6.000${t}10.000${t} 10k0${t} 10k0${t} 600u${t} 600u${t}20.000${t} 1V00${t}-2V00
3.837${t}15.638${t} 10k0${t} 4k70${t} 816u${t} 816u${t}-23.265${t}-1V16${t} 3V64
6.545${t}9.167${t} 10k0${t} 12k0${t} 546u${t} 546u${t}30.909${t} 1V55${t}-2V83
3.367${t}17.821${t} 10k0${t} 3k90${t} 863u${t} 863u${t}-32.662${t}-1V63${t} 5V82
2.977${t}20.152${t} 10k0${t} 3k30${t} 902u${t} 902u${t}-40.451${t}-2V02${t} 8V15
7.200${t}8.333${t} 10k0${t} 15k0${t} 480u${t} 480u${t}44.000${t} 2V20${t}-3V67
2.551${t}23.519${t} 10k0${t} 2k70${t} 945u${t} 945u${t}-48.976${t}-2V45${t} 11V5
7.714${t}7.778${t} 10k0${t} 18k0${t} 429u${t} 429u${t}54.286${t} 2V71${t}-4V22
2.164${t}27.727${t} 10k0${t} 2k20${t} 984u${t} 984u${t}-56.721${t}-2V84${t} 15V7
1.831${t}32.778${t} 10k0${t} 1k80${t} 1m02${t} 1m02${t}-63.390${t}-3V17${t} 20V8
8.250${t}7.273${t} 10k0${t} 22k0${t} 375u${t} 375u${t}65.000${t} 3V25${t}-4V73
1.565${t}38.333${t} 10k0${t} 1k50${t} 1m04${t} 1m04${t}-68.696${t}-3V43${t} 26V3" -- divider --uin 12 --uout 5 --given R1 10 k

# R2 given under load, the decimal separator repaired in every field.
[[ $("$cli" --decimal-separator , divider --uin 1.2e1 --uout 5.0 --iout 100,0 --given R2 0.01 M | head -3) == \
   "R1 =  11k7 Ohm
$header
4.909${t}12.200${t} 12k0${t} 10k0${t} 591u${t} 491u${t}-1.818${t}-90m9${t} 200m" ]] \
    || { echo "FAILED: R2 given under load"; failures=$((failures + 1)); }

# Under load the exact value is the partner that gives UOUT: 12 V to 3.3 V at 1 mA is best built
# from 4k70 and 3k90.
[[ $("$cli" divider --uin 12 --uout 3.3 --iout 1000 --given R1 4.7 k | head -1) == "R2 =  3k88 Ohm" \
   && $("$cli" divider --uin 12 --uout 3.3 --iout 1000 --given R2 3.9 k | head -1) == "R1 =  4k71 Ohm" ]] \
    || { echo "FAILED: exact value under load"; failures=$((failures + 1)); }

# A current limit: the best designs that draw at most 5 mA through R1, not 47R / 18R at 185 mA;
# an empty limit is none.
limited=$("$cli" divider --uin 12 --uout 3.3 --iout 1000 --max-current 5 m)
[[ $(wc -l <<<"$limited") -eq 18 \
   && $(sed -n 2p <<<"$limited") == "3.310${t}11.977${t} 4k70${t} 3k90${t} 1m85${t} 849u${t}0.317${t} 10m5${t}-23m1" \
   && $(sed -n 3p <<<"$limited") == "3.314${t}11.967${t} 3k90${t} 2k70${t} 2m23${t} 1m23${t}0.413${t} 13m6${t}-33m3" ]] \
    || { echo "FAILED: current limit"; failures=$((failures + 1)); }
[[ $("$cli" divider --uin 12 --uout 3.3 --iout 1000 --max-current 5000 u) == "$limited" \
   && $("$cli" divider --uin 12 --uout 3.3 --iout 1 m --max-current 5) == "$limited" \
   && $("$cli" divider --uin 12 --uout 3.3 --iout 1000 --max-current '' m) == \
      "$("$cli" divider --uin 12 --uout 3.3 --iout 1000)" \
   && $("$cli" divider --uin 12 --uout 3.3 --iout 1000 | sed -n 2p | cut -f3,4) == " 47R0${t} 18R0" ]] \
    || { echo "FAILED: current limit in another unit, or empty"; failures=$((failures + 1)); }

# Nothing given: the 108 equal pairs halve 10 V, the first hundred shown from 0.1 ohm to 18 Mohm.
grid=$("$cli" divider --uin 10 --uout 5)
[[ $(wc -l <<<"$grid") -eq 101 && $(sed -n 2p <<<"$grid") == "5.000${t}10.000${t} 0R10${t} 0R10${t} 50A0${t} 50A0${t}0.000${t} 0u00${t} 0u00" \
   && $(sed -n 101p <<<"$grid") == "5.000${t}10.000${t} 18M0${t} 18M0${t} 278n${t} 278n${t}0.000${t} 0u00${t} 0u00" ]] \
    || { echo "FAILED: 10 V halved"; failures=$((failures + 1)); }

# A decade: the ninth item searches from 10 Mohm; no label.
[[ $("$cli" divider --uin 12 --uout 5 --series E6 --decade R1 8 | sed -n 2p) == \
   "4.950${t}12.121${t} 47M0${t} 33M0${t} 150n${t} 150n${t}-1.000${t}-50m0${t} 121m" ]] \
    || { echo "FAILED: ninth decade"; failures=$((failures + 1)); }

# Nothing accepted: one row of NA, and why on standard error. No exact value found: a note
# instead of a value.
expect 0 "$header
NA${t}NA${t}NA${t}NA${t}NA${t}NA${t}NA${t}NA${t}NA" -- divider --uin 5 --uout 10
expect_stderr "Žádný návrh: UOUT musí být menší než UIN."
expect 0 "$header
NA${t}NA${t}NA${t}NA${t}NA${t}NA${t}NA${t}NA${t}NA" -- divider --uin 12 --uout 3.3 --iout 1 m --max-current 1 m --series E24
expect_stderr "Žádný návrh: I1 = IOUT + I2, limit I1 musí být větší než IOUT."
[[ $("$cli" divider --uin 5 --uout 10 --given R2 10 k | head -1) == "R1 nenalezen" ]] \
    || { echo "FAILED: scan without a hit"; failures=$((failures + 1)); }
[[ $("$cli" divider --uin 12 --uout 5 --iout 1000 --given R1 10 k | head -1) == "R2 není kladný" ]] \
    || { echo "FAILED: negative exact value"; failures=$((failures + 1)); }

# IOUT in microamperes, as the tab's field, unless a unit follows it; the given resistor in ohms
# unless a multiplier follows it.
same 0 divider --uin 12 --uout 5 --iout 100 --given R2 10000 \
    == divider --uin 12 --uout 5 --iout 0.1 m --given R2 10 k
same 0 divider --uin 12 --uout 5 --iout 100000 n == divider --uin 12 --uout 5 --iout 1e-4 A
same 0 --decimal-separator , divider --uin 12 --uout 5 --iout 0,25 m \
    == divider --uin 12 --uout 5 --iout 250 u
same 1 divider --uin 12 --uout 5 --iout 1x m == divider --uin 12 --uout 5 --iout 1x

# Empty UIN or UOUT: the tab ends silently.
expect 3 "" -- divider --uin '' --uout 5
expect 3 "" -- divider --uin 12 --uout ''

# Messages: on standard error, nothing on standard output, status 1.
expect 1 "" -- divider --uin abc --uout 5
expect_stderr "Zadané řetězece nejsou čísla"
expect 1 "" -- divider --uin 12 --uout 5 --given R1 '' k
expect_stderr "Zadané řetězece nejsou čísla"
expect 1 "" -- divider --uin 10 --uout 0
expect_stderr "Pro zadané hodnoty nelze dělič spočítat. Dělení nulou."
expect 1 "" -- divider --uin 10 --uout 5 --given R2 -1 k
expect_stderr "Pro zadané hodnoty nelze dělič spočítat. Dělení nulou."
expect 1 "" -- divider --uin 12 --uout 5 --max-current 5mA m
expect_stderr "Zadané řetězece nejsou čísla"
expect 1 "" -- divider --uin 12 --uout 5 --max-current 0 A
expect_stderr "Limit proudu I1 musí být větší než nula."
expect 1 "" -- divider --uin 12 --uout 5 --max-current -1 u
expect_stderr "Limit proudu I1 musí být větší než nula."

# "Sestav z kombinace": the design, then exactly what `combine` prints for the composed value.
design=$("$cli" divider --uin 12 --uout 5 --given R1 10 k)
expect 0 "$design"$'\n'"$("$cli" combine 7.14286 k)" -- divider --uin 12 --uout 5 --given R1 10 k --compose
expect 0 "$("$cli" divider --uin 12 --uout 5 --given R1 10 k --series E96)"$'\n'"$("$cli" combine 7.14286 k --series E96)" \
    -- divider --uin 12 --uout 5 --given R1 10 k --series E96 --compose
# A run that fails writes no result: what can fail is checked before the first line.
expect 1 "" -- divider --uin 12 --uout 5 --given R1 10 k --compose --iout 1e9
expect_stderr "Přesná hodnota odporu není kladná, z kombinace ji sestavit nelze."
expect 1 "" -- divider --uin 12 --uout 5 --given R1 1e20 --compose
expect_stderr "Zadaná hodnota je mimo rozsah"

# Usage errors.
expect 2 "" -- divider --uin 12 --uout 5 --compose
expect 2 "" -- divider --uin 12
expect 2 "" -- divider --uin 12 --uout 5 --given R3 1 k
expect 2 "" -- divider --uin 12 --uout 5 --given R1 1 G
# A load current with a unit reads with either decimal mark, whichever the separator: 1.5 mA
# designs 3k30 / 8k20, never the 1.5 uA of a lost unit.
for separator in . ,; do
    for iout in 1.5 1,5; do
        [[ $("$cli" --decimal-separator "$separator" divider --uin 12 --uout 5 --iout "$iout" m |
             sed -n 2p) == "5.027${t}11.962${t} 3k30${t} 8k20${t} 2m11${t} 613u${t}0.539${t} 27m0${t}-37m8" ]] \
            || { echo "FAILED: --iout $iout m with $separator"; failures=$((failures + 1)); }
    done
done

expect 2 "" -- divider --uin 12 --uout 5 --decade R2 9
expect 2 "" -- divider --uin 12 --uout 5 --decade R2 8 --given R1 1 k
expect 2 "" -- divider --uin 12 --uout 5 --series E7
expect 2 "" -- divider --uin 12 --uout 5 --max-current 5 mA
finish
