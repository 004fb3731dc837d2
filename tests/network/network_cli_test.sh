#!/usr/bin/env bash
# ohmira-cli network prints exactly the grid of the network tab.
source "$(dirname "$0")/../cli/cli_expect.sh"

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
header=$'Zapojení\tVýsledek [Ohm]\tChyba [%]\tRozdíl [Ohm]\tSoučástek'

# E24 and up to four parts; the best three of each count.
expect 0 "$header
"$'3k00\t 3k00\t-4.5070\t-141.5900\t1
3k30\t 3k30\t5.0424\t158.4100\t1
2k70\t 2k70\t-14.0563\t-441.5900\t1
5k10 ∥ 8k20\t 3k14436\t0.0882\t2.7709\t2
3k30 ∥ 68k0\t 3k14727\t0.1806\t5.6751\t2
3k90 ∥ 16k0\t 3k13568\t-0.1882\t-5.9116\t2
5k10 ∥ 8k20 ∥ 3M60\t 3k14162\t0.000857\t0.0269\t3
750R + (2k40 ∥ 680k)\t 3k14156\t-0.000980\t-0.0308\t3
16k0 ∥ (9R10 + 3k90)\t 3k14156\t-0.00101\t-0.0316\t3
(0R820 + 16k0) ∥ (9R10 + 3k90)\t 3k14159\t-1.77e-07\t-5.57e-06\t4
560R + (3k00 ∥ (510R + 18k0))\t 3k14159\t-1.33e-06\t-4.18e-05\t4
5k10 ∥ (180R + (8k20 ∥ 330k))\t 3k14159\t2.58e-06\t8.09e-05\t4' -- network 3141.59 --best 3 --parts 4

# A resistor code with its own letter; excluded values in the same forms.
expect 0 "$header
"$'3k30\t 3k30\t-29.7872\t-1400.0000\t1
6k80\t 6k80\t44.6809\t2100.0000\t1
6k80 ∥ 15k0\t 4k6789\t-0.4490\t-21.1009\t2
1k50 + 3k30\t 4k80\t2.1277\t100.0000\t2' -- network 4k7 --series E6 --parts 2 --best 2 --exclude 4k7 --exclude 0R1

# A plain number in ohms unless a multiplier follows it, which a code's own letter overrides, as
# in the tab; excluded values alike.
same 0 network 4.7 K == network 4k7
same 0 network 4k7 M == network 4k7
e6=(--series E6 --parts 2 --best 2)
same 0 network 4k7 "${e6[@]}" --exclude 4700 == network 4k7 "${e6[@]}" --exclude 4.7 k
same 0 network 4k7 "${e6[@]}" --exclude 4k7 == network 4k7 "${e6[@]}" --exclude 4.7e-3 M
same 0 network 4k7 "${e6[@]}" --exclude 4k7 M == network 4k7 "${e6[@]}" --exclude 4.7 K

# A comma system, the multiplier list, and E192.
expect 0 "$header
"$'3k16\t 3k16\t0.5860\t18.4100\t1
3k12\t 3k12\t-0.6872\t-21.5900\t1
4k93 ∥ 8k66\t 3k14156\t-0.000956\t-0.0300\t2
3k20 ∥ 172k\t 3k14155\t-0.00119\t-0.0375\t2' -- --decimal-separator , network 3,14159 k --series E192 --parts 2 --best 2

# Sub-ohm parts of the fine series by three significant digits.
expect 0 "$header
"$'0R115\t 0R115\t-2.5424\t-0.00300\t1
0R121\t 0R121\t2.5424\t0.00300\t1
0R140 ∥ 0R750\t 0R117978\t-0.0190\t-2.25e-05\t2
0R133 ∥ 1R05\t 0R118047\t0.0401\t4.73e-05\t2' -- network 0.118 --series E48 --parts 2 --best 2

# Own values, taken as they are.
printf '# zásuvka\n10 22;47\n4k7 1k\n' >"$files/own.txt"
expect 0 "$header
"$'1k00\t 1k00\t-33.3333\t-500.0000\t1
47R0\t 47R0\t-96.8667\t-1453.0000\t1
47R0 + 1k00\t 1k047\t-30.2000\t-453.0000\t2
22R0 + 1k00\t 1k022\t-31.8667\t-478.0000\t2
1k00 + (1k00 ∥ 1k00)\t 1k50\t0\t0\t3
4k70 ∥ 4k70 ∥ 4k70\t 1k56667\t4.4444\t66.6667\t3' -- network 1k5 --values "$files/own.txt" --best 2

# A file reads the same whatever the decimal separator: the point is its decimal mark and a
# comma separates values; a comma between two digits is refused with how to write it.
printf '10k, 22k,4.7k ;0.47\n' >"$files/commas.txt"
printf '10k, 22k\n2,2k\n' >"$files/decimal-comma.txt"
for separator in . ,; do
    expect 0 "$header
"$'4k70\t 4k70\t0\t0\t1
0R470\t 0R470\t-99.9900\t-4699.5300\t1
10k0\t 10k0\t112.7660\t5300.0000\t1
22k0\t 22k0\t368.0851\t17300.0000\t1' -- --decimal-separator "$separator" network 4k7 --values "$files/commas.txt"
    expect 1 "" -- --decimal-separator "$separator" network 4k7 --values "$files/decimal-comma.txt"
    expect_stderr "Řádek 2 souboru má čárku mezi číslicemi: „2,2k“. Desetinnou značkou je tečka nebo písmeno kódu (4.7k nebo 4k7), hodnoty oddělte mezerou, středníkem nebo „, “."
done

# An empty value ends without a word; messages go to standard error with status 1.
expect 3 "" -- network ''
expect 1 "" -- network abc
expect_stderr "Zadaný řetězec není číslo"
expect 1 "" -- network 101M
expect_stderr "Zadaná hodnota je mimo rozsah"
expect 1 "" -- network 4k7 --exclude 4m7
expect_stderr "Vyloučená hodnota není číslo"
printf '4k7\n' >"$files/one.txt"
expect 1 "" -- network 1k --values "$files/one.txt" --exclude 4.7k
expect_stderr "Po vyloučení nezbyla žádná hodnota"
printf '10\n\n22 0 47\n' >"$files/zero.txt"
expect 1 "" -- network 1k --values "$files/zero.txt"
expect_stderr "Řádek 3 souboru obsahuje hodnotu, která není větší než 0: „22 0 47“"
expect 1 "" -- network 1k --values "$files/missing.txt"
expect_stderr "Soubor „missing.txt“ nelze přečíst"

# What is no regular file is refused before it is opened: a named pipe never waits for a
# writer. Should it wait, a writer after ten seconds ends the wait and the test fails.
if posix_system; then
    mkfifo "$files/pipe"
    (sleep 10 && : >"$files/pipe") >/dev/null 2>&1 &
    writer=$!
    expect 1 "" -- network 1k --values "$files/pipe"
    expect_stderr "„pipe“ není obyčejný soubor"
    kill "$writer" 2>/dev/null
    expect 1 "" -- network 1k --values /dev/zero
    expect_stderr "„zero“ není obyčejný soubor"
fi
mkdir "$files/složka"
expect 1 "" -- network 1k --values "$files/složka"
expect_stderr "„složka“ není obyčejný soubor"
# A path with no last part to name is named as given.
expect 1 "" -- network 1k --values limits.txt/
expect_stderr "Soubor „limits.txt/“ nelze přečíst"
expect 1 "" -- network 1k --values /
expect_stderr "„/“ není obyčejný soubor"

# A file named with Czech letters opens, on Windows too.
printf '4k7\n' >"$files/šuplík.txt"
expect 0 "$header
"$'4k70\t 4k70\t0\t0\t1' -- network 4k7 --values "$files/šuplík.txt" --parts 1

# Text saved by Windows editors: a UTF-8 byte-order mark is passed over, UTF-16 is named.
printf '\xef\xbb\xbf4k7\r\n' >"$files/bom.txt"
expect 0 "$header
"$'4k70\t 4k70\t0\t0\t1' -- network 4k7 --values "$files/bom.txt" --parts 1
printf '\xff\xfe4\x00k\x007\x00' >"$files/utf16.txt"
expect 1 "" -- network 4k7 --values "$files/utf16.txt"
expect_stderr "Soubor je v kódování UTF-16, uložte ho v kódování UTF-8"
# A binary file: its bytes are never printed as they are.
printf '\x7fELF\x02\x01\x01\x00\x00\x1b[2J\n' >"$files/binary"
expect 1 "" -- network 4k7 --values "$files/binary"
expect_stderr "Řádek 1 souboru nelze přečíst: „?ELF??????[2J“"

# Usage errors: 2.
expect 2 "" -- network 4k7 --parts 5
expect 2 "" -- network 4k7 --best 0
expect 2 "" -- network 4.7 x
expect 2 "" -- network 4k7 --series E7
expect 2 "" -- network 4k7 --series E6 --values "$files/own.txt"
expect 2 "" -- network 4k7 --values ''
expect 2 "" -- network 4k7 --values=
expect 2 "" -- network
finish
