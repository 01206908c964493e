# Signals while the program holds the terminal: SIGTERM, SIGHUP, Ctrl-C
# (SIGINT) and Ctrl-\ (SIGQUIT) end it in order with exit code 128 + the
# signal; a fatal signal (SIGSEGV, SIGABRT) still gives the terminal back
# before the program dies of it. Every time the terminal must be as it was
# before the run.
#
# Usage: bash test_signals.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60
e2e_start_terminal tmux-256color

expect_terminal_given_back() {
  e2e_expect_modes_restored
  e2e_expect_shell_usable
  local screen
  e2e_capture screen
  grep -qF "(D)irections" <<<"$screen" && e2e_fail "the program's screen is left in the terminal"
  return 0
}

# How: "kill SIGNAL" sends the signal to the program, "keys KEY" types a key.
signal_run() {
  local how=$1 what=$2 expected=$3
  e2e_type "clear"
  e2e_send Enter
  e2e_wait_prompt 5
  e2e_run_tolvar
  e2e_reach_main_menu
  case $how in
    kill) kill -s "$what" "$(e2e_tolvar_pid)" || e2e_fail "cannot send $what to the program" ;;
    keys) e2e_send "$what" ;;
  esac
  e2e_expect_exit "$expected" 10
  expect_terminal_given_back
  e2e_pass "$how $what: exit code $expected, terminal given back"
}

signal_run kill TERM 143
signal_run kill HUP 129
signal_run keys C-c 130
signal_run keys 'C-\' 131
# Fatal signals: the program dies of the signal itself.
signal_run kill SEGV 139
signal_run kill ABRT 134
