#!/usr/bin/env bash
# ohmira-cli yield prints exactly the grid of the yield tab, and the reason when no pair takes
# part.
source "$(dirname "$0")/../cli/cli_expect.sh"

header=$'R1 [Ohm]\tR2 [Ohm]\tUOUT [V]\tMin [V]\tMax [V]\tVýtěžnost [%]\tStačí [%]\tI1 [A]\tP1 [W]\tP2 [W]'

# 12 V +-5 % into 3.3 V +-3 % at 1 mA +-10 % from E24 1 % parts, at most 5 mA through R1. By
# hand, 2k / 1k: UOUT = 1k x (12 - 1 mA x 2k) / 3k = 3.33333 V; its lowest output is at 11.4 V,
# 1.1 mA, 2k02 and 0k99: 0k99 x (11.4 - 2.222) / 3k01 = 3.01868 V; I1 = 8.6667 V / 2k = 4.33 mA,
# P1 = 8.6667^2 / 2k = 37.6 mW, P2 = 3.3333^2 / 1k = 11.1 mW. UIN alone moves UOUT by 5 %, so no
# class of parts keeps the window on every board.
expect 0 "$header"$'
2k00\t1k00\t3.33333\t3.01868\t3.65424\t79.2467\tNA\t 4m33\t 37m6\t 11m1
2k20\t1k10\t3.26667\t2.9456\t3.59405\t78.8654\tNA\t 3m97\t 34m7\t 9m70
2k70\t1k50\t3.32143\t2.96164\t3.68777\t77.4562\tNA\t 3m21\t 27m9\t 7m35' -- yield --circuit divider --uin 12 --uin-tol 5 --iout 1 m --iout-tol 10 --window 3.201 3.399 --tol 1 --series E24 --i1 '' 5 m --best 3

# The feedback divider of a 3.3 V +-2 % regulator with VREF 0.8 V +-1 % and 50 nA +-100 % into FB,
# from E96 1 % parts: 0.25 % parts would keep the best pair inside on every board.
expect 0 "$header"$'
332k\t107k\t3.29884\t3.20076\t3.39925\t99.9957\t0.25\t 7u53\t 18u8\t 5u98
357k\t115k\t3.30133\t3.20196\t3.40304\t99.9942\t0.25\t 7u01\t 17u5\t 5u57' -- yield --circuit feedback --vref 0.8 --vref-tol 1 --ipin 50 n --ipin-tol 100 --window 3.234 3.366 --tol 1 --series E96 --best 2

# A window that every pair of the list keeps on every board reads 100, ranked by the margin;
# without --i1, I1 stays below 10 mA, so the best is no pair of 0R100 drawing 25 A.
expect 0 "$header"$'
270R\t270R\t2.4667\t2.43393\t2.49691\t100\t2\t 9m38\t 23m8\t 22m5' -- yield --circuit rload --uin 5 --rload 10k --rload-tol 20 --window 2.4 2.6 --tol 1 --series E12 --best 1 --dist uniform

# In English, with a minimum load current of 3 mA through R1 of the three-terminal type.
expect 0 $'R1 [Ohm]\tR2 [Ohm]\tUOUT [V]\tMin [V]\tMax [V]\tYield [%]\tEnough [%]\tI1 [A]\tP1 [W]\tP2 [W]
22R0\t36R0\t3.29725\t3.18985\t3.40715\t99.9999\t0.5\t 56m8\t 71m0\t 116m' -- --lang en yield --circuit adjust --vref 1.25 --vref-tol 2 --ipin 50 u --ipin-tol 100 --window 3.2 3.4 --tol 1 --series E24 --best 1 --i1 3 '' m

# Own values, with a decimal comma.
printf '1k 2k 3k3\n4k7; 10k\n' >/tmp/ohmira-yield-values.$$
expect 0 "$header"$'
2k00\t1k00\t4\t3.94684\t4.05351\t100\t1\t 4m00\t 32m0\t 16m0' -- --decimal-separator , yield --circuit divider --uin 12 --window 3,9 4,1 --tol 1 --values /tmp/ohmira-yield-values.$$ --best 1
rm -f /tmp/ohmira-yield-values.$$

# No pair takes part: the reason on standard error, nothing on standard output.
expect 1 "" -- yield --circuit divider --uin 5 --window 6 7 --tol 1 --series E6
expect_stderr "Okna nedosáhne žádná dvojice: UOUT vychází nejvýše 5 V."
expect 1 "" -- yield --circuit feedback --vref 0.8 --window 0.1 0.5 --tol 1 --series E6
expect_stderr "Okna nedosáhne žádná dvojice: UOUT vychází nejméně 0.8 V."
expect 1 "" -- yield --circuit divider --uin 5 --window 2 3 --tol 1 --series E6 --i1 100 200 A
expect_stderr "Žádná dvojice nemá proud I1 v zadaných mezích."

# The tab's messages.
expect 1 "" -- yield --circuit divider --uin x --window 3 4 --tol 1 --series E6
expect_stderr "UIN není číslo."
expect 1 "" -- yield --circuit divider --uin 5 --window 4 3 --tol 1 --series E6
expect_stderr "Okno UOUT: hodnota „od“ musí být menší než hodnota „do“."
expect 1 "" -- yield --circuit rload --uin 5 --rload 0 --window 3 4 --tol 1 --series E6
expect_stderr "Odpor RL musí být větší než 0."
expect 1 "" -- yield --circuit feedback --vref 0.8 --ipin 50 n --ipin-tol 101 --window 3 4 --tol 1 --series E6
expect_stderr "Tolerance IFB musí být od 0 % do 100 %."
expect 1 "" -- yield --circuit divider --uin 5 --uin-tol 100 --window 3 4 --tol 1 --series E6
expect_stderr "Tolerance UIN musí být alespoň 0 % a méně než 100 %."

# Usage errors.
expect_usage "--tol: třída tolerance musí být 10, 5, 2, 1, 0.5, 0.25 nebo 0.1, ne 3" -- yield --circuit divider --uin 5 --window 3 4 --tol 3 --series E6
expect_usage "--vref: zapojení divider takový vstup nemá" -- yield --circuit divider --vref 5 --window 3 4 --tol 1 --series E6
expect_usage "--uin: zapojení rload ho potřebuje" -- yield --circuit rload --rload 1k --window 3 4 --tol 1 --series E6
expect_usage "--series: zadejte --series NÁZEV nebo --values SOUBOR" -- yield --circuit divider --uin 5 --window 3 4 --tol 1
expect_usage "--values: název souboru je prázdný" -- yield --circuit divider --uin 5 --window 3 4 --tol 1 --values ''

finish
