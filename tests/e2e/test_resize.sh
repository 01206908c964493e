# A terminal smaller than 80 x 25 gets a message asking for a larger one,
# and keys typed meanwhile are dropped; grown again (or larger) it shows the
# screen as it was, at the top left. The message says how to leave instead,
# and both ways do: F10 and Ctrl-C end the run there, the terminal given
# back.
#
# Usage: bash test_resize.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60
e2e_start_terminal tmux-256color

resize() {
  e2e_tmux resize-window -t "$E2E_TARGET" -x "$1" -y "$2" || e2e_fail "resize-window $1 x $2 failed"
  local size
  size=$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{pane_width}x#{pane_height}')
  [[ $size == "${1}x${2}" ]] || e2e_fail "the terminal is $size after resizing to ${1}x${2}"
}

e2e_run_tolvar
e2e_capture first_page

# Too small: the message, with the sizes.
resize 60 20
e2e_wait_for "TOLVAR needs a terminal of at least 80 columns and 25 rows." 5
e2e_wait_for "This one has 60 columns and 20 rows." 5
e2e_wait_for "Or press F10 or Ctrl-C to end TOLVAR now." 5
# Too low, wide enough.
resize 100 24
e2e_wait_for "This one has 100 columns and 24 rows." 5
# Keys typed now are dropped: the page must still be the first one later.
e2e_send Space
e2e_send Enter
e2e_send x
sleep 0.3

# Larger than needed: the same page at the top left, nothing beside or below.
resize 100 30
e2e_wait_gone "TOLVAR needs a terminal" 5
e2e_capture now
mapfile -t now_rows <<<"$now"
mapfile -t first_rows <<<"$first_page"
for ((r = 0; r < 25; r++)); do
  [[ ${now_rows[r]:-} == "${first_rows[r]:-}" ]] ||
    e2e_fail "row $((r + 1)) differs after the resize: \"${now_rows[r]:-}\" (was \"${first_rows[r]:-}\")"
done
for ((r = 25; r < 30; r++)); do
  [[ -z ${now_rows[r]:-} ]] || e2e_fail "row $((r + 1)) below the screen is not blank"
done
e2e_capture colors -e
e2e_expect_style "$colors" 80 1 "fg=97 bg=44" "last column of the screen"

# Back to 80 x 25 and on through the program as usual.
resize 80 25
e2e_reach_main_menu
resize 70 25
e2e_wait_for "This one has 70 columns and 25 rows." 5
resize 80 25
e2e_wait_for "(D)irections" 5
e2e_capture screen
e2e_expect_at "$screen" 64 25 "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
e2e_wait_for "Thanks for Using this Product" 5
e2e_expect_modes_restored
e2e_expect_shell_usable
e2e_pass "too small a terminal, resizes, larger terminal"

# Leaving from the message, with F10 or Ctrl-C, deep in a section.
for key in F10 C-c; do
  e2e_run_tolvar
  e2e_reach_main_menu
  e2e_send p
  e2e_wait_for "INDIVIDUAL PLAYER SECTION" 5
  resize 70 20
  e2e_wait_for "Or press F10 or Ctrl-C to end TOLVAR now." 5
  e2e_send "$key"
  e2e_expect_exit 130 10
  resize 80 25
  # The modes as they were; the size line differs, noted while small.
  e2e_wait_file "$E2E_OUT/stty.after" 5
  sed -i 1d "$E2E_OUT/stty.before" "$E2E_OUT/stty.after"
  e2e_expect_modes_restored
  e2e_expect_shell_usable
  e2e_pass "$key ends the run while the terminal is too small"
done
