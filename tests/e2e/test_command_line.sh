# The program's arguments, answered without a terminal: --help prints the
# usage on standard output (status 0), --version the project version from
# CMakeLists.txt (status 0), any other argument the usage on standard error
# (status 2). None of them touches the pool folder.
#
# Usage: bash test_command_line.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 30

version=$(sed -n 's/^project(tolvar VERSION \([0-9.]*\) .*/\1/p' "$E2E_LIB_DIR/../../CMakeLists.txt")
[[ -n $version ]] || e2e_fail "no version in the project() line of CMakeLists.txt"

# run ARG...: runs the program in the pool folder with no terminal; its
# status, standard output and standard error go to RC, OUT and ERR.
run() {
  (cd "$E2E_DATA" && "$E2E_TOLVAR" "$@" </dev/null >"$E2E_DIR/stdout" 2>"$E2E_DIR/stderr")
  RC=$?
  OUT=$(cat "$E2E_DIR/stdout")
  ERR=$(cat "$E2E_DIR/stderr")
}

run --help
[[ $RC == 0 ]] || e2e_fail "--help ended with status $RC"
[[ -z $ERR ]] || e2e_fail "--help wrote to standard error: $ERR"
[[ $OUT == "Usage: tolvar "* ]] || e2e_fail "--help does not begin with the usage line: ${OUT%%$'\n'*}"
for word in players.fb NAME.FB LPT1 teams.col F10 "Escape and then 0" --help --version "pool's folder"; do
  grep -qF -- "$word" <<<"$OUT" || e2e_fail "the usage does not mention $word"
done
usage=$OUT
# The usage fits the 80-column terminal it is read in.
while IFS= read -r line; do
  ((${#line} <= 80)) || e2e_fail "a usage line is ${#line} characters long: $line"
done <<<"$usage"

run --version
[[ $RC == 0 && $OUT == "tolvar $version" && -z $ERR ]] ||
  e2e_fail "--version: status $RC, output \"$OUT\", error \"$ERR\"; expected \"tolvar $version\""

for args in "-h" "--helper" "--help=yes" "pool" "--help extra" "-"; do
  # shellcheck disable=SC2086
  run $args
  [[ $RC == 2 ]] || e2e_fail "\"$args\" ended with status $RC, expected 2"
  [[ -z $OUT ]] || e2e_fail "\"$args\" wrote to standard output: $OUT"
  [[ $ERR == "tolvar: "*$'\n\n'"$usage" ]] || e2e_fail "\"$args\" did not give a problem line and the usage: $ERR"
done

# An answer that cannot be written is a failure.
"$E2E_TOLVAR" --version >/dev/full 2>/dev/null
rc=$?
[[ $rc == 1 ]] || e2e_fail "--version into a full device ended with status $rc, expected 1"

leftover=$(ls -A "$E2E_DATA")
[[ -z $leftover ]] || e2e_fail "the arguments left files in the pool folder: $leftover"
e2e_pass "--help, --version and refused arguments"
