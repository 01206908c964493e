# The keys a terminal really sends, whatever its terminal description lists:
# inside tmux, Home and End come as ESC [ 1 ~ and ESC [ 4 ~ and F5..F10 as
# ESC [ 15 ~ .. ESC [ 21 ~ under every TERM. Under xterm-256color, screen,
# vt100 and linux: Home on the main menu opens game day creation (its scan
# code is the menu's G), End does nothing (its scan code is an O, no menu
# key), F10 leaves each section, and no byte of a sequence the program has
# no key for is typed into a prompt.
#
# Usage: bash test_terminal_keys.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 110

main_menu_shown() {
  e2e_wait_for "(D)irections" 5
  e2e_wait_for "F10:Exit TOLVAR" 5
}

# KEY must leave the screen as it is and the program running.
expect_nothing_from() {
  local what=$1
  shift
  local before
  e2e_capture before
  e2e_send "$@"
  if e2e_wait_change "$before" 1; then e2e_fail "$TERM_KIND: $what changed the screen"; fi
  [[ -e $E2E_OUT/rc ]] && e2e_fail "$TERM_KIND: $what ended the program"
  return 0
}

# F10 from the section SCREEN_TEXT shows, back to the main menu.
leave_with_f10() {
  e2e_wait_for "$1" 5
  e2e_send F10
  e2e_wait_gone "$1" 5
  main_menu_shown
}

for TERM_KIND in xterm-256color screen vt100 linux; do
  e2e_start_terminal "$TERM_KIND"
  e2e_run_tolvar
  e2e_reach_main_menu

  expect_nothing_from "End" End
  # Keys the program has no use for, in forms that other descriptions do
  # list: F11, F12 and the keypad's centre, Ctrl-Up.
  expect_nothing_from "F11, F12, Ctrl-Up" F11 F12 C-Up

  # Home: game day creation; F10 goes back.
  e2e_send Home
  e2e_wait_for "TOLVAR GAME CREATION SCREEN" 5
  e2e_wait_for "F10:MAIN MENU" 5
  # Its F1 asks for the date name: cursor and function keys typed there
  # are no letters.
  e2e_send F1
  e2e_wait_for "Please Input the Correct Date/File Name" 5
  e2e_send Home End PgUp PgDn IC DC F5 F11 F12 Up Left
  e2e_type "ab"
  e2e_wait_for "ab" 5
  sleep 0.3
  e2e_capture screen
  row=$(grep -F "Please Input the Correct Date/File Name" <<<"$screen")
  field=${row#*Date/File Name _ }
  field=${field%%║*}
  field=${field%"${field##*[! ]}"}
  [[ $field == ab ]] || e2e_fail "$TERM_KIND: the date prompt holds \"$field\", not \"ab\""
  # Escape clears the line; an empty name goes back to the main menu.
  e2e_send Escape
  sleep 0.2
  e2e_send Enter
  main_menu_shown

  # F10 leaves the review section and the player section.
  e2e_send r
  leave_with_f10 "Section for Reviewing Picks"
  e2e_send p
  e2e_wait_gone "(D)irections" 5
  leave_with_f10 "F10:RETURN"

  e2e_send F10
  e2e_expect_exit 0 10
  e2e_wait_for "Thanks for Using this Product" 5
  e2e_expect_modes_restored
  e2e_expect_shell_usable
  e2e_pass "TERM=$TERM_KIND: Home, End, F10 and unknown keys"
done
