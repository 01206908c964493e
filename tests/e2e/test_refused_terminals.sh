# Terminals the program cannot draw on are refused before anything is
# shown or read: one whose type has no terminfo entry, and one without
# cursor addressing (TERM=dumb). Each gets one line on standard error and
# exit status 1, and the terminal is left as it was.
#
# Usage: bash test_refused_terminals.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60
e2e_start_terminal tmux-256color

# refused TERM MESSAGE: runs the program under TERM and expects MESSAGE as
# its only output line, on standard error.
refused() {
  local type=$1 message=$2
  e2e_run_tolvar "TERM=$type tolvar 2>$E2E_DIR/stderr"
  e2e_expect_exit 1 10
  local err
  err=$(cat "$E2E_DIR/stderr")
  [[ $err == "$message" ]] || e2e_fail "TERM=$type: standard error is \"$err\", expected \"$message\""
  e2e_expect_modes_restored
  e2e_expect_shell_usable
  e2e_pass "TERM=$type refused"
}

refused dumb 'tolvar: cannot use the terminal type "dumb" (it cannot place the cursor)'
refused no-such-terminal 'tolvar: cannot use the terminal type "no-such-terminal" (no terminfo entry for it is installed)'
