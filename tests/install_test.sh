# `cmake --install` puts the program in bin/ and its manual page in
# share/man/man1/, the page reads without a warning from groff, and
# `tolvar --help` points to it.
#
# Usage: bash install_test.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=$1
build_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v groff >/dev/null 2>&1 || fail "groff is not installed (Debian package groff-base)"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tolvar-install.XXXXXX") || fail "cannot make a temporary directory"
trap 'rm -rf -- "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"
[[ -x $prefix/bin/tolvar ]] || fail "no bin/tolvar in the installed tree"
page=$prefix/share/man/man1/tolvar.1
cmp -s "$page" "$source_dir/doc/tolvar.1" || fail "share/man/man1/tolvar.1 is not doc/tolvar.1"

warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
text=$(groff -man -Tutf8 "$page" 2>/dev/null | sed 's/.\x08//g')
for word in NAME SYNOPSIS "THE POOL FOLDER" OPTIONS KEYS ENVIRONMENT "EXIT STATUS" \
  players.fb LPT1 --fill --csv TOLVAR_PRINTER F10; do
  grep -qF -- "$word" <<<"$text" || fail "the manual page does not mention $word"
done
# The installed program points to its page.
"$prefix/bin/tolvar" --help | grep -qF "tolvar(1)" || fail "tolvar --help does not point to tolvar(1)"
echo "PASS: installed with its manual page"
