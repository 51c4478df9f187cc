#!/usr/bin/env bash
# Builds the Debian package from the release preset and tries it as a user would: unpacks it
# into a scratch root, validates its desktop entry and AppStream file, checks its computed
# dependencies and manual pages, then, from the read-only unpacked prefix and as an ordinary
# user, generates a project with the installed command line and compares it with the golden
# project, and starts the installed desktop program offscreen to see it keep its files in the
# user's configuration folder. Prints one summary line; exits nonzero on any fault.
set -euo pipefail
cd "$(dirname "$0")/.."
root_dir="$(pwd)"

scripts/setup.sh package
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" >/dev/null
rm -f build-release/brenvale_*.deb
cpack --preset release >/dev/null
deb="$(ls build-release/brenvale_*.deb)"

scratch="$(mktemp -d)"
cleanup() {
  chmod -R u+w "$scratch" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
faults=()
fault() { faults+=("$1"); echo "package: $1" >&2; }

dpkg-deb -x "$deb" "$scratch/root"
prefix="$scratch/root/usr"

# What the package holds and asks for.
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q "libqt6widgets6" <<<"$depends" || fault "Depends lacks the Qt 6 widgets: $depends"
for file in bin/brenvale bin/brenvale-cli share/applications/com.corvanta.Brenvale.desktop \
  share/icons/hicolor/scalable/apps/com.corvanta.Brenvale.svg \
  share/metainfo/com.corvanta.Brenvale.metainfo.xml share/man/man1/brenvale.1.gz \
  share/man/man1/brenvale-cli.1.gz share/bash-completion/completions/brenvale-cli \
  share/doc/brenvale/copyright share/doc/brenvale/changelog.gz \
  share/doc/brenvale/examples/fenwick.toml share/doc/brenvale/examples/fenwick-motor-card.toml; do
  [ -f "$prefix/$file" ] || fault "the package has no $file"
done
for program in brenvale brenvale-cli; do
  if file "$prefix/bin/$program" | grep -q "not stripped"; then fault "$program is not stripped"; fi
done
# Debian's forms: a machine-readable copyright file, a changelog of this version, and a
# description whose every line fits the policy's 80 columns.
head -1 "$prefix/share/doc/brenvale/copyright" |
  grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fault "the copyright file is not in the machine-readable format"
zcat "$prefix/share/doc/brenvale/changelog.gz" >"$scratch/changelog"
changelog_version="$(dpkg-parsechangelog -l "$scratch/changelog" -S Version 2>&1 || true)"
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fault "the changelog's latest version is $changelog_version, the package's $(dpkg-deb -f "$deb" Version)"
long_lines="$(dpkg-deb -f "$deb" Description | awk '(NR == 1 ? 13 : 0) + length($0) > 80')"
[ -z "$long_lines" ] || fault "the description has lines longer than 80 columns: $long_lines"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] ||
  fault "the description is not broken into lines"
desktop-file-validate "$prefix/share/applications/com.corvanta.Brenvale.desktop" ||
  fault "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.corvanta.Brenvale.metainfo.xml" \
  >/dev/null || fault "appstreamcli refused the metainfo file"

# The manual pages: groff reads them without a warning; brenvale-cli's has the sections of a
# real manual and names every option of every command; brenvale's names its options and no
# option kept for tests.
man_text() { groff -man -Tutf8 -P-cbou "$1" 2>>"$scratch/groff.log"; }
for page in brenvale brenvale-cli; do
  zcat "$prefix/share/man/man1/$page.1.gz" >"$scratch/$page.1"
  warnings="$(groff -man -Tutf8 -ww -z "$scratch/$page.1" 2>&1)"
  [ -z "$warnings" ] || fault "groff warns about the manual page of $page: $warnings"
done
cli_page="$(man_text "$scratch/brenvale-cli.1")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS EXAMPLES "EXIT STATUS" ENVIRONMENT \
  FILES "SEE ALSO"; do
  grep -qx "$heading" <<<"$cli_page" || fault "the manual page of brenvale-cli has no $heading"
done
for command in generate "settings show" "settings init" "settings where" boards cards \
  card-map io-standards help; do
  grep -q "^   brenvale-cli $command " <<<"$cli_page" ||
    fault "the manual page of brenvale-cli does not describe $command"
done
for option in $("$prefix/bin/brenvale-cli" --help-all | grep -o -- '--[a-z0-9-]*' | sort -u); do
  grep -q -- "$option" <<<"$cli_page" ||
    fault "the manual page of brenvale-cli does not name $option"
done
section() { sed -n "/^$1\$/,/^[A-Z][A-Z ]*\$/p" <<<"$cli_page"; }
for status in 0 1 2; do
  section "EXIT STATUS" | grep -qE "^ +$status +[A-Z]" ||
    fault "the manual page of brenvale-cli does not say what exit status $status means"
done
for word in SOURCE_DATE_EPOCH XDG_CONFIG_HOME; do
  section ENVIRONMENT | grep -q "$word" || fault "the manual page's ENVIRONMENT lacks $word"
done
for word in default.cfg brenvale.INI "$(printf '*.cfg')" Corvanta/Brenvale; do
  section FILES | grep -qF "$word" || fault "the manual page's FILES lacks $word"
done
app_page="$(man_text "$scratch/brenvale.1")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES; do
  grep -qx "$heading" <<<"$app_page" || fault "the manual page of brenvale has no $heading"
done
app_help="$(env -i PATH=/usr/bin:/bin "$prefix/bin/brenvale" --help)"
for option in $(grep -o -- '--[a-z0-9-]*' <<<"$app_help" | sort -u); do
  grep -q -- "$option" <<<"$app_page" || fault "the manual page of brenvale does not name $option"
done
if grep -q -- "--screenshot" <<<"$app_help$app_page"; then
  fault "brenvale documents --screenshot, an option kept for its tests"
fi
for word in default.cfg brenvale.INI .config/Corvanta/Brenvale; do
  grep -qF "$word" <<<"$app_page" || fault "the manual page of brenvale does not name $word"
done

# An ordinary user with a home of their own; the unpacked prefix is read-only.
home="$scratch/home"
mkdir -p "$home/.runtime"
chmod 0700 "$home/.runtime"
chmod -R a-w "$scratch/root"
chmod a+rx "$scratch"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$home"
  as_user=(runuser -u nobody --)
fi
user_env=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config"
  XDG_RUNTIME_DIR="$home/.runtime" SOURCE_DATE_EPOCH=1797066307 QT_QPA_PLATFORM=offscreen)

# The installed command line writes the golden project.
if "${as_user[@]}" "${user_env[@]}" "$prefix/bin/brenvale-cli" -q generate \
  -o "$home/blink/Orvel.qpf" >/dev/null; then
  for file in Orvel.qpf Orvel.qsf Orvel.v Orvel.sdc Orvel.htm; do
    cmp -s "$home/blink/$file" "$root_dir/tests/golden/orvel_all/$file" ||
      fault "the installed brenvale-cli wrote a $file unlike the golden one"
  done
else
  fault "the installed brenvale-cli could not generate a project"
fi
# The installed example board, read from the installed examples, writes its project there.
examples="$prefix/share/doc/brenvale/examples"
if "${as_user[@]}" "${user_env[@]}" "$prefix/bin/brenvale-cli" -q generate --board-file \
  "$examples/fenwick.toml" --board fenwick --enable LED KEY -o "$home/fenwick/Fenwick.qpf" \
  >"$scratch/fenwick.log" 2>&1; then
  for file in Fenwick.qpf Fenwick.qsf Fenwick.v Fenwick.sdc Fenwick.htm; do
    cmp -s "$home/fenwick/$file" "$examples/fenwick/$file" ||
      fault "the installed example board wrote a $file unlike the installed example's"
  done
else
  fault "the installed brenvale-cli could not generate the example board: $(cat "$scratch/fenwick.log")"
fi
# The README's examples run as written with the installed program.
"${as_user[@]}" "${user_env[@]}" "$root_dir/scripts/readme-examples.sh" "$prefix/bin" \
  >"$scratch/readme-examples.log" 2>&1 ||
  fault "the README's examples do not run with the installed brenvale-cli: $(cat "$scratch/readme-examples.log")"
where="$("${as_user[@]}" "${user_env[@]}" "$prefix/bin/brenvale-cli" settings where --json)"
grep -q "\"settings_folder\": \"$home/.config/Corvanta/Brenvale/\"" <<<"$where" ||
  fault "brenvale-cli settings where does not name the user's folder: $where"

# The installed desktop program answers --version without a display, and started offscreen
# it records its board in the user's configuration folder when it ends.
"${as_user[@]}" "${user_env[@]}" "$prefix/bin/brenvale" --version | grep -q "Brenvale" ||
  fault "the installed brenvale does not answer --version"
if "${as_user[@]}" "${user_env[@]}" "$prefix/bin/brenvale" --screenshot "$home/shot.png"; then
  [ -s "$home/shot.png" ] || fault "the installed brenvale took no screenshot"
  grep -q "MainBoard=44" "$home/.config/Corvanta/Brenvale/brenvale.INI" 2>/dev/null ||
    fault "the installed brenvale did not record its board in the user's folder"
else
  fault "the installed brenvale did not start offscreen"
fi

if ((${#faults[@]} == 0)); then
  echo "package: $(basename "$deb") installs and runs from a read-only prefix ($(wc -c <"$deb") bytes)"
  exit 0
fi
echo "package: ${#faults[@]} fault(s)"
exit 1
