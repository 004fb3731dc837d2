#!/usr/bin/env bash
# ohmira-cli network prints exactly the grid of the network tab.
source "$(dirname "$0")/../cli/cli_expect.sh"

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
header=$'Zapojení\tVýsledek [Ohm]\tChyba [%]\tRozdíl [Ohm]\tSoučástek'

# E24 and up to four parts; the best three of each count.
expect 0 "$header
"$'3k00\t 3k00\t-4.5070\t-142R\t1
3k30\t 3k30\t5.0424\t 158R\t1
2k70\t 2k70\t-14.0563\t-442R\t1
5k10 ∥ 8k20\t 3k14\t0.0882\t 2R77\t2
3k30 ∥ 68k0\t 3k15\t0.1806\t 5R68\t2
3k90 ∥ 16k0\t 3k14\t-0.1882\t-5R91\t2
5k10 ∥ 8k20 ∥ 3M60\t 3k14\t0.0009\t 0R03\t3
750R + (2k40 ∥ 680k)\t 3k14\t-0.0010\t-0R03\t3
16k0 ∥ (9R10 + 3k90)\t 3k14\t-0.0010\t-0R03\t3
(0R82 + 16k0) ∥ (9R10 + 3k90)\t 3k14\t-0.0000\t-0R00\t4
560R + (3k00 ∥ (510R + 18k0))\t 3k14\t-0.0000\t-0R00\t4
5k10 ∥ (180R + (8k20 ∥ 330k))\t 3k14\t0.0000\t 0R00\t4' -- network 3141.59 --best 3 --parts 4

# A resistor code with its own letter; excluded values in the same forms.
expect 0 "$header
"$'3k30\t 3k30\t-29.7872\t-1k40\t1
6k80\t 6k80\t44.6809\t 2k10\t1
6k80 ∥ 15k0\t 4k68\t-0.4490\t-21R1\t2
1k50 + 3k30\t 4k80\t2.1277\t 100R\t2' -- network 4k7 --series E6 --parts 2 --best 2 --exclude 4k7 --exclude 0R1

# A comma system, the multiplier list, and E192.
expect 0 "$header
"$'3k16\t 3k16\t0.5860\t 18R4\t1
3k12\t 3k12\t-0.6872\t-21R6\t1
4k93 ∥ 8k66\t 3k14\t-0.0010\t-0R03\t2
3k20 ∥ 172k\t 3k14\t-0.0012\t-0R04\t2' -- --decimal-separator , network 3,14159 k --series E192 --parts 2 --best 2

# Own values, taken as they are.
printf '# zásuvka\n10 22;47\n4k7 1k\n' >"$files/own.txt"
expect 0 "$header
"$'1k00\t 1k00\t-33.3333\t-500R\t1
47R0\t 47R0\t-96.8667\t-1k45\t1
47R0 + 1k00\t 1k05\t-30.2000\t-453R\t2
22R0 + 1k00\t 1k02\t-31.8667\t-478R\t2
1k00 + (1k00 ∥ 1k00)\t 1k50\t0.0000\t 0R00\t3
4k70 ∥ 4k70 ∥ 4k70\t 1k57\t4.4444\t 66R7\t3' -- network 1k5 --values "$files/own.txt" --best 2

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
mkfifo "$files/pipe"
(sleep 10 && : >"$files/pipe") >/dev/null 2>&1 &
writer=$!
expect 1 "" -- network 1k --values "$files/pipe"
expect_stderr "„pipe“ není obyčejný soubor"
kill "$writer" 2>/dev/null
expect 1 "" -- network 1k --values /dev/zero
expect_stderr "„zero“ není obyčejný soubor"
mkdir "$files/složka"
expect 1 "" -- network 1k --values "$files/složka"
expect_stderr "„složka“ není obyčejný soubor"

# Text saved by Windows editors: a UTF-8 byte-order mark is passed over, UTF-16 is named.
printf '\xef\xbb\xbf4k7\r\n' >"$files/bom.txt"
expect 0 "$header
"$'4k70\t 4k70\t0.0000\t 0R00\t1' -- network 4k7 --values "$files/bom.txt" --parts 1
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
