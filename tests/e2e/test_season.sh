# A season in a real terminal, by keys alone, from an empty pool folder:
# four participants entered, a day of six college and pro games created,
# the picks typed in (CRUZ makes none), DIAZ's sheet out to an exchange
# file, filled in by DIAZ and read back, the scores entered on the blank,
# BAKER's sheet given a spread of its own, the weekly summary printed,
# every participant's week added to the totals, the year-to-date summary,
# ADAMS's picks and the blank game sheet printed; then DIAZ deleted and a
# second week on OCT28. The screens are checked at every step, the printer
# file LPT1 against the printouts laid out by season.py, and the pool's
# files byte for byte by its reader.
#
# Usage: bash test_season.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 115
source "$here/season_steps.sh" || e2e_fail "cannot load season_steps.sh"

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu
phase() { e2e_log "$SECONDS s: $*"; }

# ---- Week 1: OCT21
# The four as season.py stores them, typed as a coordinator would: BAKER
# all in lower case, CRUZ without a first name, ADAMS with extra lines,
# DIAZ's first name with an accent.
phase "participants"
season_enter_participants "ADAMS|ANN|phone 555-0101|desk 12
baker|bob||
CRUZ|||
DIAZ|José||"
season check-players entered "$E2E_DATA/players.fb"

phase "OCT21 created"
season_create_day OCT21
season check-day OCT21 created "$E2E_DATA/OCT21.FB"

phase "OCT21 picks"
season_review_picks OCT21 ADAMS BAKER CRUZ DIAZ
season check-day OCT21 keyed "$E2E_DATA/OCT21.FB"

phase "exchange"
season_exchange

phase "scores"
season_too_early OCT21 ALABAMA AUBURN
season_enter_scores OCT21
season check-day OCT21 scored "$E2E_DATA/OCT21.FB"

# The outcomes on the game display: ADAMS's sheet, then PgUp from the first
# sheet to the last, DIAZ's.
phase "outcomes"
e2e_send r
season_review_menu
e2e_send a
e2e_answer "Please Input the Correct Date/File Name" "oct21"
season_expect_outcomes OCT21 ADAMS
season_wait_game ADAMS 1
e2e_send PPage
season_expect_outcomes OCT21 DIAZ
# PgDn on the last sheet comes round to the first.
season_wait_game DIAZ 1
e2e_send NPage
season_wait_game ADAMS 1
e2e_send F10
season_review_menu
e2e_send F10
season_main_menu
season check-day OCT21 scored "$E2E_DATA/OCT21.FB"
season_own_spread

phase "weekly"
season_weekly OCT21

# Each participant's week, as read off the weekly summary, added to the
# totals, which were all 0.
phase "totals"
e2e_send p
season_player_menu
season_add_totals ada ADAMS "1 1 3 0 2 1 1 1" "1 1 3 0 2 1 1 1"
season_add_totals bak BAKER "1 0 0 3 1 1 1 1" "1 0 0 3 1 1 1 1"
season_add_totals cru CRUZ "0 0 0 3 0 0 0 2" "0 0 0 3 0 0 0 2"
season_add_totals dia DIAZ "1 1 2 1 2 0 1 1" "1 1 2 1 2 0 1 1"
e2e_send F10
season_main_menu
season check-players week1 "$E2E_DATA/players.fb"

phase "year to date"
season_year_to_date year-week1
season_listing_and_blank

# ---- Week 2: OCT28, without DIAZ
phase "delete"
e2e_send p
season_player_menu
# ADAMS's season so far on the information screen: 10 games, 7 hits.
e2e_send c
e2e_answer "Input the LAST/CODE Name of the Individual" "adams"
e2e_wait_for "Is this the CORRECT Individual (Y/n)?"
e2e_capture screen
e2e_expect_at "$screen" 7 12 "TOTALS - Games:  10      Hits:   7      Misses:   3      PC: 0.700"
e2e_expect_at "$screen" 1 16 "Col. - Hit:   1     Miss:   1   0.500         Hit:   3     Miss:   0    1.000"
e2e_expect_at "$screen" 1 18 "Pro. - Hit:   2     Miss:   1   0.667         Hit:   1     Miss:   1    0.500"
e2e_expect_at "$screen" 37 8 "PHONE 555-0101"
e2e_reply "Is this the CORRECT Individual (Y/n)?" n
e2e_wait_for "No Match Found - Hit Any Key to Continue"
e2e_send Space
season_player_menu
season_delete dia DIAZ
season_review_all ADAMS BAKER CRUZ
e2e_send F10
season_main_menu
season check-players deleted "$E2E_DATA/players.fb"

phase "OCT28"
season_create_day OCT28
season check-day OCT28 created "$E2E_DATA/OCT28.FB"
season_review_picks OCT28 ADAMS BAKER CRUZ
season check-day OCT28 keyed "$E2E_DATA/OCT28.FB"
season_enter_scores OCT28
season check-day OCT28 scored "$E2E_DATA/OCT28.FB"
season_weekly OCT28

phase "totals 2"
e2e_send p
season_player_menu
season_add_totals ada ADAMS "1 0 1 0 1 0 2 0" "2 1 4 0 3 1 3 1"
# BAKER's first go is refused at the question; the second has 10 in place
# of 1 for the college absolute misses, mended by adding -9.
season_add_totals bak BAKER "0 1 0 1 0 2 0 2" "1 1 0 4 1 3 1 3" n
season_add_totals bak BAKER "0 1 0 10 0 2 0 2" "1 1 0 13 1 3 1 3"
season_add_totals bak BAKER "0 0 0 -9 0 0 0 0" "1 1 0 4 1 3 1 3"
season_add_totals cru CRUZ "0 0 1 0 1 1 1 1" "0 0 1 3 1 1 1 3"
e2e_send F10
season_main_menu
season check-players week2 "$E2E_DATA/players.fb"
season_year_to_date year-week2

phase "exit"
e2e_send F10
e2e_expect_exit 0 10
e2e_expect_modes_restored
season_folder players.fb OCT21.FB OCT28.FB LPT1
season check-players week2 "$E2E_DATA/players.fb"
season check-day OCT21 spread "$E2E_DATA/OCT21.FB"
season check-day OCT28 scored "$E2E_DATA/OCT28.FB"
phase "done"
e2e_pass "a season of two weeks played by keys: files and printouts as the formats require"
