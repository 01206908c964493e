# The same season run again from a pool folder that an older system left in
# upper case: PLAYERS.FB with the four participants and OCT21.FB with the
# picks typed in, and OCT14.fb of the week before (its extension in lower
# case, as that system wrote it), written by season.py's fixture. By keys
# alone: the scores of OCT14; DIAZ's sheet of OCT21 out and back, its
# scores, BAKER's own spread, the weekly summary, the totals, the year-to-date summary, the
# listing and the blank game sheet; DIAZ deleted, EVANS entered and OCT28
# created. The files are found, read and written
# back under their own names and never appear under a second spelling; the
# printouts are those of the first run. The terminal is an xterm this time.
#
# Usage: bash test_season_upper.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 115
source "$here/season_steps.sh" || e2e_fail "cannot load season_steps.sh"

season fixture "$E2E_DATA"
season_folder PLAYERS.FB OCT21.FB OCT14.fb

e2e_start_terminal xterm-256color
e2e_run_tolvar
e2e_reach_main_menu
# The printer file is opened at start-up, in the pool folder.
season_folder PLAYERS.FB OCT21.FB OCT14.fb LPT1

# The week before: its scores entered on the blank of OCT14.fb, which is
# rewritten under that spelling.
season_enter_scores OCT14
season check-day OCT14 scored "$E2E_DATA/OCT14.fb"
season_folder PLAYERS.FB OCT21.FB OCT14.fb LPT1

# A new day for the date OCT21 finds the day file there and asks before it
# would replace it; N leaves it as it was.
cp "$E2E_DATA/OCT21.FB" "$E2E_DIR/OCT21.fixture"
e2e_begin_day_creation oct21
e2e_wait_for "The file for this date already exists. Do you want"
e2e_reply "to CONTINUE and write a new file over the old (Y/n)?" n
season_main_menu
cmp -s "$E2E_DATA/OCT21.FB" "$E2E_DIR/OCT21.fixture" || e2e_fail "OCT21.FB changed though N was answered"

season_exchange
season_folder PLAYERS.FB OCT21.FB OCT14.fb LPT1

season_too_early OCT21 ALABAMA AUBURN
season_enter_scores OCT21
season check-day OCT21 scored "$E2E_DATA/OCT21.FB"
season_own_spread
season_folder PLAYERS.FB OCT21.FB OCT14.fb LPT1

season_weekly OCT21
e2e_send p
season_player_menu
season_add_totals ada ADAMS "1 1 3 0 2 1 1 1" "1 1 3 0 2 1 1 1"
season_add_totals bak BAKER "1 0 0 3 1 1 1 1" "1 0 0 3 1 1 1 1"
season_add_totals cru CRUZ "0 0 0 3 0 0 0 2" "0 0 0 3 0 0 0 2"
season_add_totals dia DIAZ "1 1 2 1 2 0 1 1" "1 1 2 1 2 0 1 1"
e2e_send F10
season_main_menu
season check-players week1 "$E2E_DATA/PLAYERS.FB"
season_folder PLAYERS.FB OCT21.FB OCT14.fb LPT1

season_year_to_date year-week1
season_listing_and_blank
season_folder PLAYERS.FB OCT21.FB OCT14.fb LPT1

# BAKER's picks on the screen: the sheet review stays on BAKER's sheet, PgDn
# shows its game 1 again, and the sheet is written back as it was.
cp "$E2E_DATA/OCT21.FB" "$E2E_DIR/OCT21.before"
e2e_send r
season_review_menu
e2e_send p
e2e_reply "Output to (P)rinter or to (S)creen?" s
season_find bak BAKER
e2e_answer "Please Input the Correct Date/File Name" "oct21"
season_wait_game BAKER 1
e2e_send Down
season_wait_game BAKER 2
e2e_capture screen
e2e_expect_at "$screen" 1 16 "Spread (Y/n): Y_  Pick: CLEMSON_"
e2e_expect_at "$screen" 61 16 "HIT"
e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: CLEMSON_"
e2e_expect_at "$screen" 61 20 "miss"
e2e_send NPage
season_wait_game BAKER 1
e2e_send F10
season_review_menu
e2e_send F10
season_main_menu
cmp -s "$E2E_DATA/OCT21.FB" "$E2E_DIR/OCT21.before" || e2e_fail "looking at BAKER's picks changed OCT21.FB"

# DIAZ leaves, EVANS joins: both written to PLAYERS.FB; the new day has a
# sheet for EVANS.
e2e_send p
season_player_menu
season_delete dia DIAZ
e2e_send F10
season_main_menu
season_enter_participants "evans|eve||"
season check-players deleted+EVANS "$E2E_DATA/PLAYERS.FB"
season_folder PLAYERS.FB OCT21.FB OCT14.fb LPT1

# EVANS came after OCT21 was created: there is no sheet of EVANS to send.
e2e_send p
season_player_menu
e2e_send o
season_find eva EVANS
e2e_reply "Make CHANGEs in this Data (Y/n)?" n
e2e_answer "Please Input the Correct Date/File Name" "oct21"
e2e_wait_for "There is NO Record for this Person for this Date."
e2e_wait_for "You Must CREATE a Record. Hit any Key to Continue."
e2e_send Space
season_player_menu
e2e_send F10
season_main_menu

season_create_day OCT28
season check-day OCT28 created+EVANS "$E2E_DATA/OCT28.FB"

e2e_send F10
e2e_expect_exit 0 10
e2e_expect_modes_restored
season_folder PLAYERS.FB OCT21.FB OCT14.fb OCT28.FB LPT1
season check-players deleted+EVANS "$E2E_DATA/PLAYERS.FB"
season check-day OCT21 spread "$E2E_DATA/OCT21.FB"
e2e_pass "PLAYERS.FB, OCT21.FB and OCT14.fb found, read and written back under their own names"
