# Terminals of other kinds: one of 8 colours (screen: bright text shown
# bold, pairs for 8 x 8 colours) and one without an alternate screen
# (linux: the program's last screen stays where it was drawn). Both leave
# the exit page in the shell and the terminal as it was. And a run with no
# locale in the environment, which still draws the frames in UTF-8.
#
# Usage: bash test_terminal_kinds.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60

# --- 8 colours, alternate screen -------------------------------------------
e2e_start_terminal screen
e2e_run_tolvar
e2e_reach_main_menu
((E2E_SAW_FRAME)) || e2e_fail "the framed page's double-line frame was not seen under TERM=screen"
e2e_capture colors -e
e2e_expect_style "$colors" 19 1 "fg=37 bg=44 bold" "title (white: light gray bold)"
e2e_expect_style "$colors" 27 7 "fg=33 bg=44 bold" "menu letter (yellow: brown bold)"
e2e_expect_style "$colors" 28 7 "fg=37 bg=44 bold" "menu line"
e2e_expect_style "$colors" 64 25 "fg=31 bg=47" "legend (red on light gray, not bold)"
e2e_send F10
e2e_expect_exit 0 10
e2e_wait_prompt 10
e2e_capture screen
# Printed after leaving the alternate screen: below the command line.
row=$(e2e_exit_page_row "$screen") || e2e_fail "no exit page after the run under TERM=screen"
e2e_expect_exit_page_at "$screen" "$row"
e2e_expect_modes_restored
e2e_expect_shell_usable
e2e_pass "TERM=screen: 8 colours, bold for bright text, exit page printed"

# --- no alternate screen ----------------------------------------------------
e2e_start_terminal linux
e2e_run_tolvar
e2e_reach_main_menu
e2e_capture colors -e
e2e_expect_style "$colors" 27 7 "fg=33 bg=44 bold" "menu letter"
e2e_send F10
e2e_expect_exit 0 10
e2e_wait_prompt 10
e2e_capture screen
# The exit page where the program drew it (rows 5 to 11), the rest blank,
# and the prompt on the bottom row where the program left the cursor.
e2e_expect_exit_page_at "$screen" 5
mapfile -t rows <<<"$screen"
for r in 1 2 3 4 12 13 20 24; do
  [[ -z ${rows[r - 1]:-} ]] || e2e_fail "row $r is not blank after the run: \"${rows[r - 1]}\""
done
[[ ${rows[24]:-} == "$E2E_PROMPT_SHOWN" ]] || e2e_fail "the prompt is not on row 25: \"${rows[24]:-}\""
e2e_expect_modes_restored
e2e_expect_shell_usable
e2e_pass "TERM=linux: no alternate screen, exit page left in place"

# --- no locale in the environment -------------------------------------------
e2e_start_terminal tmux-256color
e2e_run_tolvar "env -u LANG -u LC_ALL -u LC_CTYPE tolvar"
e2e_reach_main_menu
((E2E_SAW_FRAME)) || e2e_fail "without a locale the framed page's frame was not drawn"
e2e_send F10
e2e_expect_exit 0 10
e2e_wait_for "Thanks for Using this Product" 5
e2e_expect_modes_restored
e2e_pass "no locale set: frames still drawn"
