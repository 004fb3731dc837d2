#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder, unpacks it with
# `dpkg -x` and checks what a user gets: the programs work, the desktop files validate, both man
# pages render, the one of ohmira-cli names its every subcommand and option, the changelog and the
# metainfo have this version, and lintian finds neither an error nor a warning.
# Usage: package_test.sh CPACK BUILD_DIR VERSION. Exits 77 (skipped) without dpkg-deb.
set -u
cpack=$1 build_dir=$2 version=$3
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is missing: no Debian package to test"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack -G DEB"; exit 1; }
package=$work/out/ohmira_${version}_amd64.deb
[[ -f $package ]] || { ls "$work/out"; fail "no package named ohmira_${version}_amd64.deb"; exit 1; }
dpkg-deb -f "$package" Depends | grep -q 'libqt6widgets6' \
    || fail "the computed dependencies lack Qt's widgets: $(dpkg-deb -f "$package" Depends)"

root=$work/root
dpkg -x "$package" "$root"
for file in usr/bin/ohmira usr/bin/ohmira-cli usr/share/applications/ohmira.desktop \
    usr/share/icons/hicolor/scalable/apps/ohmira.svg \
    usr/share/metainfo/org.example.ohmira.metainfo.xml usr/share/man/man1/ohmira.1.gz \
    usr/share/man/man1/ohmira-cli.1.gz usr/share/doc/ohmira/copyright \
    usr/share/doc/ohmira/changelog.gz; do
    [[ -f $root/$file ]] || fail "$file is not in the package"
done

cli=$root/usr/bin/ohmira-cli
[[ $("$cli" series E6) == $' 1.00\t 1.50\t 2.20\t 3.30\t 4.70\t 6.80' ]] \
    || fail "the unpacked ohmira-cli series E6 printed '$("$cli" series E6)'"

# The metainfo together with the desktop entry it launches, as software centres read them.
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "appstreamcli validate-tree"; }

# A new version needs its entry in both release lists.
changelog_version=$(zcat "$root/usr/share/doc/ohmira/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[[ $changelog_version == "$version" ]] \
    || fail "the changelog's latest entry is $changelog_version, not $version"
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/org.example.ohmira.metainfo.xml" \
    || fail "the metainfo has no release $version"

for program in ohmira ohmira-cli; do
    MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$program.1.gz" >"$work/$program.page" \
        2>"$work/man.log"
    [[ -s $work/man.log ]] && { cat "$work/man.log"; fail "the man page of $program renders with warnings"; }
done
page=$(<"$work/ohmira-cli.page")
commands=$("$cli" --lang en --help | awk '/^Subcommands:$/ { listed = 1; next } /^[^ ]/ { listed = 0 } listed && NF { print $1 }')
[[ -n $commands ]] || fail "ohmira-cli --help lists no subcommands"
for command in $commands; do
    grep -qx "   $command" <<<"$page" || fail "the man page has no section for '$command'"
    for option in $("$cli" --lang en "$command" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
        grep -q -- "$option" <<<"$page" || fail "the man page does not name $command $option"
    done
done

# Debian's own checks of a binary package. A tag the package keeps needs an override, installed
# as usr/share/lintian/overrides/ohmira with a comment saying why; none is needed today.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 \
        || { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }
else
    fail "lintian is missing: scripts/deps installs it"
fi

((failures)) && { echo "$failures failed"; exit 1; }
echo "all passed"
