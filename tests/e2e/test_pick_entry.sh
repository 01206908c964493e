# Picks and scores in a real terminal: the picks of two sheets of a day
# typed on the game display screen, the scores of two games entered on the
# game blank, and the outcomes HIT, miss and Push read back from the screen;
# then a new day of three games typed in and its day file checked.
#
# Usage: bash test_pick_entry.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 90
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is needed to build the day file"

# OCT21.FB: the blank and the sheets of ADAMS and BAKER, no picks yet.
# Game 1: BEARS favored by 7 over LIONS; game 2: JETS and GIANTS, a pick game.
python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the day file"
import os, sys
from pool_records import blank, game, sheet

games = [game("BEARS", "LIONS", "P", 1, 7, number=1), game("JETS", "GIANTS", "P", 0, 0, number=2)]
with open(os.path.join(sys.argv[1], "OCT21.FB"), "wb") as f:
    f.write(blank(games) + sheet("ADAMS", "ANN", 0, games) + sheet("BAKER", "BOB", 1, games))
PY

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu

# The game display screen showing OWNER's game GAME.
wait_game() {
  local until=$((SECONDS + 10)) screen
  while :; do
    e2e_capture screen
    [[ $(e2e_text_at "$screen" 31 3 ${#1}) == "$1" && $(e2e_text_at "$screen" 66 7 1) == "$2" ]] &&
      ! grep -qF "Is This CORRECT" <<<"$screen" && return 0
    ((SECONDS >= until)) && e2e_fail "the game screen did not show $1, game $2"
    sleep 0.1
  done
}
# The picks of the game shown: the spread pick (Y or N) with its team, and
# the absolute winner.
enter_picks() {
  e2e_send F5
  e2e_reply "(P)icks - Modify the PICKS" p
  if [[ $1 == N ]]; then
    e2e_reply "Pick the SPREAD (Y/n)?" n
  else
    e2e_reply "Pick the SPREAD (Y/n)?" y
    e2e_answer "Pick either team 1 or team 2" "$2"
    e2e_reply "Is This CORRECT (Y/n)?" y
  fi
  e2e_wait_for "Now Make Your Pick for the ABSOLUTE Winner" 10
  e2e_answer "Pick either team 1 or team 2" "$3"
  e2e_reply "Is This CORRECT (Y/n)?" y
}

# ---- the picks: ADAMS takes LIONS against the spread and BEARS to win
# game 1, and JETS to win game 2; BAKER takes BEARS both ways in game 1.
e2e_send r
e2e_wait_for "Section for Reviewing Picks"
e2e_send a
e2e_answer "Please Input the Correct Date/File Name" "oct21"
wait_game ADAMS 1
enter_picks Y 2 1
wait_game ADAMS 2
enter_picks N "" 1
wait_game ADAMS 1
e2e_send NPage
wait_game BAKER 1
enter_picks Y 1 1
wait_game BAKER 2
e2e_send F10
e2e_wait_for "Section for Reviewing Picks"

# ---- the scores on the blank: 17 to 14 in game 1, 10 to 10 in game 2.
enter_scores() {
  e2e_send F5
  e2e_reply "Change the SCORES (Y/n)?" y
  e2e_answer "Score for $1 is:" "$2"
  e2e_answer "Score for $3 is:" "$4"
  e2e_reply "Is This CORRECT (Y/n)?" y
  e2e_reply "Change the SPREAD (Y/n)?" n
}
e2e_send b
e2e_answer "Please Input the Correct Date/File Name" "oct21"
wait_game B_L_A_N_K 1
enter_scores BEARS 17 LIONS 14
wait_game B_L_A_N_K 1
e2e_capture screen
e2e_expect_at "$screen" 64 9 "17"
e2e_expect_at "$screen" 64 11 "14"
e2e_send Down
wait_game B_L_A_N_K 2
enter_scores JETS 10 GIANTS 10
wait_game B_L_A_N_K 2
e2e_send F10
e2e_wait_for "Section for Reviewing Picks"

# ---- the outcomes, as the terminal shows them
e2e_send a
e2e_answer "Please Input the Correct Date/File Name" "oct21"
wait_game ADAMS 1
e2e_capture screen
e2e_expect_at "$screen" 12 5 "Total Number of Games Already Picked is  2  out of  2  ."
e2e_expect_at "$screen" 6 9 "Team 1: BEARS"
e2e_expect_at "$screen" 64 9 "17"
e2e_expect_at "$screen" 1 16 "Spread (Y/n): Y_  Pick: LIONS_____________________   H/M/P: HIT"
e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: BEARS_____________________ H/M/P: HIT"
e2e_capture colors -e
e2e_expect_style "$colors" 61 16 "fg=93 bg=44" "spread outcome"
e2e_expect_style "$colors" 63 16 "fg=93 bg=44" "spread outcome"
e2e_expect_style "$colors" 1 16 "fg=97 bg=44" "pick line label"

e2e_send Down
wait_game ADAMS 2
e2e_capture screen
e2e_expect_at "$screen" 1 16 "Spread (Y/n): N_  Pick: __________________________   H/M/P: __"
e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: JETS______________________ H/M/P: Push"

e2e_send NPage
wait_game BAKER 1
e2e_capture screen
e2e_expect_at "$screen" 12 5 "Total Number of Games Already Picked is  1  out of  2  ."
e2e_expect_at "$screen" 1 16 "Spread (Y/n): Y_  Pick: BEARS_____________________   H/M/P: miss"
e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: BEARS_____________________ H/M/P: HIT"

# The Up arrow on game 1 wraps to the last game; the game without picks
# shows empty pick lines though its scores are in.
e2e_send Up
wait_game BAKER 2
e2e_capture screen
e2e_expect_at "$screen" 64 9 "10"
e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: __________________________ H/M/P: __"

# ---- out of the review
e2e_send F10
e2e_wait_for "Section for Reviewing Picks"
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"

# ---- a new day typed in: a college game from the pool's teams.col (saved
# as UTF-8, as an editor saves it), a pro game with team 2 favored by 3.5,
# and a pick game; a prefix without a match, one with more than 16, and a
# game rejected at its confirmation on the way.
printf 'San Jos\xc3\xa9 State\nAlabama\nAuburn\n' >"$E2E_DATA/teams.col"
# Answers the team box labelled LABEL with PREFIX and then picks NUMBER.
team() {
  e2e_wait_for "$1" 10
  e2e_answer "Name of the Desired Team" "$2"
  e2e_answer "Please Select the Team by Number:" "$3"
  e2e_wait_gone "Please Select the Team by Number:" 10
}
e2e_begin_day_creation oct28
e2e_reply "PARTICIPANTS Listed in the Player Data Base (Y/n)?" y

e2e_reply "Is this a (C)ollege or (P)rofessional game?" c
e2e_answer "Name of the Desired Team" "xyz"
e2e_wait_for "There are no teams which meet this criteria!"
e2e_send x
e2e_reply "Is this a (C)ollege or (P)rofessional game?" c
e2e_wait_for "Team 1"
e2e_answer "Name of the Desired Team" "san"
e2e_wait_for " 1.    SAN JOSé STATE"
e2e_answer "Please Select the Team by Number:" 1
e2e_wait_gone "Please Select the Team by Number:" 10
team "Team 2" "al" 1
e2e_answer "The FAVORITE is:" 1
e2e_answer "Please Input the POINT SPREAD" 14
e2e_reply "Is This Correct (Y/n)?" n
e2e_wait_for "C  A  U  T  I  O  N"
e2e_send x
e2e_reply "Is this a (C)ollege or (P)rofessional game?" c
team "Team 1" "san" 1
team "Team 2" "al" 1
e2e_answer "The FAVORITE is:" 1
e2e_answer "Please Input the POINT SPREAD" 14
e2e_capture screen
e2e_expect_at "$screen" 16 8 " 1. Team1:     SAN JOSé STATE ___"
e2e_expect_at "$screen" 30 14 "14.0_"
e2e_reply "Is This Correct (Y/n)?" y
e2e_reply "Input Another (Y/n)?" y

e2e_reply "Is this a (C)ollege or (P)rofessional game?" p
e2e_wait_for "Team 1"
e2e_answer "Name of the Desired Team" "dol"
e2e_answer "Please Select the Team by Number:" 1
e2e_wait_for "Team 2"
e2e_answer "Name of the Desired Team" ""
e2e_wait_for "There are more than 16 teams which meet this"
e2e_send x
team "Team 2" "jets" 1
e2e_answer "The FAVORITE is:" 2
e2e_answer "Please Input the POINT SPREAD" 3.5
e2e_capture screen
e2e_expect_at "$screen" 16 8 " 3. Team1:     DOLPHINS - MIAMI "
e2e_expect_at "$screen" 16 10 " 4. Team2:     JETS - NEW YORK "
e2e_expect_at "$screen" 20 12 "Favorite:  JETS - NEW YORK "
e2e_expect_at "$screen" 30 14 "3.5__"
e2e_reply "Is This Correct (Y/n)?" y
e2e_reply "Input Another (Y/n)?" y

e2e_reply "Is this a (C)ollege or (P)rofessional game?" p
team "Team 1" "49" 1
team "Team 2" "ch" 2
e2e_answer "The FAVORITE is:" 0
e2e_capture screen
e2e_expect_at "$screen" 20 12 "Favorite:  Pick ___"
e2e_expect_at "$screen" 30 14 "0.0__"
e2e_reply "Is This Correct (Y/n)?" y
e2e_reply "Input Another (Y/n)?" n
e2e_wait_for "F10:Exit TOLVAR"
e2e_wait_file "$E2E_DATA/OCT28.FB"

# The day as written: the blank alone (no participant file here), 3 games.
python3 - "$E2E_DATA/OCT28.FB" <<'PY' || e2e_fail "OCT28.FB does not hold the games typed in"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 2023, len(data)
assert data[10:12] == bytes([3, 0]), data[10:12]
assert data[14:24] == b"\x09B_L_A_N_K", data[14:24]
def name(slot, offset):
    return slot[offset + 1:offset + 1 + slot[offset]]
expected = [  # team 1, team 2, kind, favorite, spread bytes, team numbers
    (b"SAN JOS\x82 STATE", b"ALABAMA", b"C", 1, bytes([0x84, 0, 0, 0, 0, 0x60]), 1, 2),
    (b"DOLPHINS - MIAMI", b"JETS - NEW YORK", b"P", 2, bytes([0x82, 0, 0, 0, 0, 0x60]), 3, 4),
    (b"49S - SAN FRAN", b"CHARGERS - SAN DIEGO", b"P", 0, bytes(6), 5, 6),
]
for k, (team1, team2, kind, favorite, spread, number1, number2) in enumerate(expected):
    slot = data[43 + 99 * k:43 + 99 * (k + 1)]
    got = (name(slot, 0), name(slot, 26), slot[97:98], slot[92], slot[76:82], slot[95], slot[96])
    assert got == (team1, team2, kind, favorite, spread, number1, number2), (k + 1, got)
assert data[43 + 99 * 3 + 97:43 + 99 * 3 + 98] == b" "
PY

e2e_send F10
e2e_expect_exit 0 10
e2e_pass "picks of two sheets entered, scores entered on the blank, HIT, miss and Push shown; a day of 3 games typed in"
