# Start-up to exit in a real terminal: the start-up pages (with the framed
# page's double-line frame), the main menu's text and colours, leaving with
# F10 and with Escape then 0 (for terminals that keep F10), the exit page
# left in the shell and the terminal given back as it was.
#
# Usage: bash test_startup_menu.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60
e2e_start_terminal tmux-256color

# The main menu as a 16-colour terminal shows it.
check_main_menu() {
  local screen colors
  e2e_capture screen
  e2e_expect_at "$screen" 19 1 "* * * * *     T  O  L  V  A  R     * * * * *"
  e2e_expect_at "$screen" 12 3 "A Program to Help Track How Individuals Make Sports Picks"
  e2e_expect_at "$screen" 26 7 "(D)irections"
  e2e_expect_at "$screen" 26 9 "(G)ame Day Creation"
  e2e_expect_at "$screen" 26 11 "(R)eview / Modify Picks"
  e2e_expect_at "$screen" 26 13 "(C)alculate How Individual Did"
  e2e_expect_at "$screen" 26 15 "(P)layer's Screen"
  e2e_expect_at "$screen" 64 25 "F10:Exit TOLVAR"

  e2e_capture colors -e
  # White (bright, 97) on blue (44) for the body, blanks included.
  e2e_expect_style "$colors" 19 1 "fg=97 bg=44" "title"
  e2e_expect_style "$colors" 26 7 "fg=97 bg=44" "menu line"
  e2e_expect_style "$colors" 5 20 "fg=97 bg=44" "blank body cell"
  # The letters between the parentheses in yellow (bright, 93).
  local row
  for row in 7 9 11 13 15; do
    e2e_expect_style "$colors" 27 "$row" "fg=93 bg=44" "menu letter"
    e2e_expect_style "$colors" 28 "$row" "fg=97 bg=44" "text after the menu letter"
  done
  # The legend red (31) on light gray (47).
  e2e_expect_style "$colors" 64 25 "fg=31 bg=47" "legend"
  e2e_expect_style "$colors" 78 25 "fg=31 bg=47" "legend"
  e2e_expect_style "$colors" 63 25 "fg=97 bg=44" "cell before the legend"

  local cursor
  cursor=$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{cursor_x},#{cursor_y} #{cursor_flag}')
  [[ $cursor == "77,24 1" ]] || e2e_fail "cursor (0-based x,y and shown) is \"$cursor\", expected \"77,24 1\""
}

# The exit page printed into the shell after the program ended, above the
# prompt.
check_exit_page() {
  e2e_wait_prompt 10
  local screen
  e2e_capture screen
  local -a rows
  mapfile -t rows <<<"$screen"
  local row
  row=$(e2e_exit_page_row "$screen") || e2e_fail "the exit page's box of asterisks is not on the screen after the run"
  e2e_expect_exit_page_at "$screen" "$row"
  local n=$((row - 1))
  # Nothing of the program's screens is left over (the alternate screen was
  # left), and the prompt follows the page.
  grep -qF "(D)irections" <<<"$screen" && e2e_fail "the main menu is still on the screen after the run"
  [[ ${rows[n + 7]} == "$E2E_PROMPT_SHOWN" ]] || e2e_fail "the prompt does not follow the exit page"
  return 0
}

run_once() {
  local how=$1
  e2e_run_tolvar
  e2e_reach_main_menu
  ((E2E_SAW_FRAME)) || e2e_fail "the framed page's double-line frame was not seen on the way to the menu"
  check_main_menu
  case $how in
    F10)
      e2e_send F10
      ;;
    Escape0)
      # A person types Escape and then 0.
      e2e_send Escape
      sleep 0.2
      e2e_send 0
      ;;
  esac
  e2e_expect_exit 0 10
  check_exit_page
  e2e_expect_modes_restored
  e2e_expect_shell_usable
  e2e_pass "start-up pages, main menu, exit with $how"
}

run_once F10
e2e_type "clear"
e2e_send Enter
e2e_wait_gone "Thanks for Using this Product" 5
run_once Escape0
