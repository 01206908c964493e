# Participants in a real terminal: from an empty pool folder, two
# participants are entered through the player section, one is found by the
# first letters of its name, the week's amounts are added to its totals,
# and the information screen shows the totals and the hit ratios in yellow.
#
# Usage: bash test_participants.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 90

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu

e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION" 5

# wait_row ROW TEXT: polls until TEXT stands on screen row ROW.
wait_row() {
  local screen tries=0
  while ((tries < 50)); do
    e2e_capture screen
    [[ $(e2e_row_of "$1" <<<"$screen") == *"$2"* ]] && return 0
    sleep 0.1
    tries=$((tries + 1))
  done
  e2e_fail "\"$2\" never stood on row $1"
}

# Enters one participant: last and first name, two empty extra lines, Y.
enter_participant() {
  e2e_wait_for "Input LAST or CODE Name of Individual:" 5
  e2e_type "$1"
  e2e_send Enter
  e2e_wait_for "Input FIRST Name of Individual (if any):" 5
  e2e_type "$2"
  e2e_send Enter
  e2e_wait_for "Input EXTRA INFORMATION (if any):" 5
  e2e_send Enter
  # The second line's box stands two rows lower than the first one's.
  wait_row 14 "Input EXTRA INFORMATION (if any):"
  e2e_send Enter
  e2e_wait_for "Is this Information CORRECT (Y/n)?" 5
  e2e_send y
}

e2e_send i
enter_participant smith john
enter_participant jones mary
# An empty last name ends the entry.
e2e_wait_for "Input LAST or CODE Name of Individual:" 5
e2e_send Enter
e2e_wait_for "(C)orrect - Read/Modify Player Information" 5
size=$(stat -c %s "$E2E_DATA/players.fb") || e2e_fail "no players.fb in the pool folder"
((size == 232)) || e2e_fail "players.fb holds $size bytes, expected two records of 116"

# Lookup by "jo": JONES is offered; confirm it and take the change actions.
e2e_send c
e2e_wait_for "Input the LAST/CODE Name of the Individual" 5
e2e_type jo
e2e_send Enter
e2e_wait_for "Is this the CORRECT Individual (Y/n)?" 5
screen=""
e2e_capture screen
e2e_expect_at "$screen" 37 4 "JONES"
e2e_expect_at "$screen" 37 6 "MARY"
e2e_send y
e2e_wait_for "Make CHANGEs in this Data (Y/n)?" 5
e2e_send y
e2e_wait_for "F5:UPDATE TOTALS" 5
e2e_send F5
# The eight amounts, one of them first typed as text (asked again).
for amount in 3 1 -2 4 5 5 9 x1 1; do
  e2e_type "$amount"
  e2e_send Enter
  sleep 0.15
done
e2e_wait_for "Are these CORRECT (Y/n)?" 5
e2e_send y
e2e_wait_for "(C)orrect - Read/Modify Player Information" 5

# Found again, the information screen shows the new totals.
e2e_send c
e2e_wait_for "Input the LAST/CODE Name of the Individual" 5
e2e_type jon
e2e_send Enter
e2e_wait_for "Is this the CORRECT Individual (Y/n)?" 5
e2e_capture screen
e2e_expect_at "$screen" 7 12 "TOTALS - Games:  26      Hits:  15      Misses:  11      PC: 0.577"
e2e_expect_at "$screen" 1 16 "Col. - Hit:   3     Miss:   1   0.750         Hit:  -2     Miss:   4    -1.000"
e2e_expect_at "$screen" 1 18 "Pro. - Hit:   5     Miss:   5   0.500         Hit:   9     Miss:   1    0.900"
colors=""
e2e_capture colors -e
e2e_expect_style "$colors" 14 16 "fg=93 bg=44" "college spread hits"
e2e_expect_style "$colors" 33 16 "fg=93 bg=44" "college spread PC"
e2e_expect_style "$colors" 1 16 "fg=97 bg=44" "label"
# N offers the next match; there is none.
e2e_send n
e2e_wait_for "No Match Found - Hit Any Key to Continue" 5
e2e_send Space
e2e_wait_for "(C)orrect - Read/Modify Player Information" 5

e2e_send F10
e2e_wait_for "(D)irections" 5
e2e_send F10
e2e_expect_exit 0 10
e2e_expect_modes_restored
e2e_pass "participants entered, found and their totals shown"
