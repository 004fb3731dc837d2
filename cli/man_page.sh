#!/usr/bin/env bash
# Writes the man page of ohmira-cli, compressed as man pages are installed: the hand-written
# TEMPLATE with @VERSION@ filled in, @OPTIONS@ replaced by the program's own options and
# @COMMANDS@ by one subsection per subcommand, all taken from the program's help, so that the page
# always names the options the program has.
# Usage: man_page.sh OHMIRA_CLI TEMPLATE OUTPUT.gz VERSION
set -euo pipefail
cli=$1 template=$2 output=$3 version=$4

# The help of the program or of a subcommand, in English as the page is.
english_help() {
    "$cli" --lang en "$@" --help
}

# Turns CLI11's help into troff: the description and the usage line as paragraphs, each entry of
# an "Options:" or "Positionals:" block as a tagged paragraph (option names bold, positional names
# italic); given "only", just the entries of the "Options:" block.
help_to_troff() {
    awk -v options="${1:-}" '
        function escape(text) {
            gsub(/\\/, "\\\\e", text)
            gsub(/-/, "\\\\-", text)
            # A line that starts with a dot or an apostrophe would be read as a request.
            if (text ~ /^[.\047]/) text = "\\&" text
            return text
        }
        # The names before the first space, comma-separated, in `font`; the rest as it is.
        function tag(text, font,   names, rest, parts, n, i, out) {
            names = text
            rest = ""
            if (match(text, / /)) {
                names = substr(text, 1, RSTART - 1)
                rest = substr(text, RSTART)
            }
            n = split(names, parts, ",")
            for (i = 1; i <= n; i++) out = out (i > 1 ? "," : "") "\\f" font escape(parts[i]) "\\fR"
            return out escape(rest)
        }
        function trim(text) {
            sub(/^ +/, "", text)
            sub(/ +$/, "", text)
            return text
        }
        { line[NR] = $0 }
        END {
            block = "description"
            for (i = 1; i <= NR; i++) {
                text = line[i]
                if (text == "") continue
                if (text ~ /^Usage: /) {
                    block = "usage"
                    if (options != "only") print ".PP\n\\fBUsage:\\fR " escape(substr(text, 8))
                } else if (text ~ /^[A-Za-z].*:$/) {
                    block = substr(text, 1, length(text) - 1)
                } else if (block == "description") {
                    if (options != "only") print escape(text)
                } else if (block != "Options" && block != "Positionals" || \
                           options == "only" && block != "Options") {
                    continue
                } else if (text ~ /^    /) {
                    # A description that did not fit beside its entry.
                    print escape(trim(text))
                } else {
                    # An entry: its names in the first 28 columns and its description from
                    # column 31, unless the names are longer and take the whole line, with the
                    # description on the next line, indented by 30 columns.
                    long = substr(line[i + 1], 1, 30) == sprintf("%30s", "")
                    print ".TP"
                    print tag(long ? trim(text) : trim(substr(text, 3, 28)), \
                              block == "Options" ? "B" : "I")
                    if (!long && length(text) > 30) print escape(trim(substr(text, 31)))
                }
            }
        }'
}

# The subcommands, in the order the program's help lists them.
subcommands() {
    english_help | awk '/^Subcommands:$/ { listed = 1; next } /^[^ ]/ { listed = 0 } listed && NF { print $1 }'
}

commands_section() {
    local command
    for command in $(subcommands); do
        printf '.SS %s\n' "$command"
        english_help "$command" | help_to_troff
    done
}

page=$(mktemp)
trap 'rm -f "$page"' EXIT
while IFS= read -r line; do
    case $line in
        @OPTIONS@) english_help | help_to_troff only ;;
        @COMMANDS@) commands_section ;;
        *) printf '%s\n' "${line//@VERSION@/$version}" ;;
    esac
done <"$template" >"$page"
# Without a name and a time stamp in the header, the same page compresses to the same bytes.
gzip -9n <"$page" >"$output"
