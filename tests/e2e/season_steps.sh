# The steps of a pool's season, by keys alone, for test_season.sh and
# test_season_upper.sh (sourced after lib.sh and e2e_setup). The season
# itself (participants, games, scores, picks, the files and printouts it
# must leave) is in season.py; each step types what a coordinator types,
# checks the screens on the way and then the files the step wrote.

SEASON_PY=$E2E_LIB_DIR/season.py
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is needed to read the pool's files"

season() { python3 "$SEASON_PY" "$@" || e2e_fail "season.py $*: see above"; }

# The printouts expected in LPT1 so far, in order.
SEASON_PRINTOUTS=()

# Today as the year-to-date heading prints it (month-day-year), in the
# program's time zone (the terminal's environment has no TZ); the date
# before and after a printout, in case the day turns meanwhile.
season_today() { env -u TZ date '+%-m-%-d-%Y'; }

# season_printed NAME [DATES]: the printout NAME (printed on one of DATES,
# for a year-to-date summary) has just been added; LPT1 must hold every
# printout so far and nothing else. The program's note says where the
# printout went; a key closes it.
season_printed() {
  e2e_wait_for "The printout was added to the file LPT1" 20
  e2e_wait_for "in this folder.  Hit any key to continue." 5
  SEASON_PRINTOUTS+=("$1${2:+@$2}")
  season check-printer "$E2E_DATA/LPT1" "${SEASON_PRINTOUTS[@]}"
  e2e_send Space
  e2e_wait_gone "The printout was added to the file LPT1" 5
}

season_main_menu() { e2e_wait_for "F10:Exit TOLVAR" 10; e2e_wait_for "(D)irections" 5; }
season_player_menu() { e2e_wait_for "(R)ead - Read a File from a Player For a Date" 10; }
season_review_menu() { e2e_wait_for "(O)utput - Print a Game Blank for a Date" 10; }

# season_wait_game OWNER GAME: the game display screen shows OWNER's sheet
# at game GAME, with no question open over it.
season_wait_game() {
  local until=$((SECONDS + 10)) screen
  while :; do
    e2e_capture screen
    [[ $(e2e_text_at "$screen" 31 3 $((${#1} + 1))) == "$1_" &&
      $(e2e_text_at "$screen" 66 7 2) == "$(printf '%-2s' "$2")" ]] &&
      ! grep -qF "(Y/n)?" <<<"$screen" && return 0
    ((SECONDS >= until)) && e2e_fail "the game display did not show $1, game $2"
    sleep 0.1
  done
}

# season_picked COUNT GAMES: the heading band's count of games picked.
season_picked() {
  local screen
  e2e_capture screen
  e2e_expect_at "$screen" 12 5 "Total Number of Games Already Picked is $(printf '%2d' "$1")  out of  $2  ."
}

# ---- Participants

# Text as the program stores what is typed: the letters a to z in upper
# case, every other character as it is.
season_upper() { printf '%s' "$1" | LC_ALL=C tr a-z A-Z; }

# season_enter_participants LINES: from the main menu, the player section's
# I and the participants typed as LINES give them, one a line, "last|first|
# extra 1|extra 2"; the information screen shows each in yellow before Y.
season_enter_participants() {
  e2e_send p
  season_player_menu
  e2e_send i
  local last first extra1 extra2 screen colors
  while IFS='|' read -r last first extra1 extra2; do
    e2e_answer "Input LAST or CODE Name of Individual:" "$last"
    e2e_answer "Input FIRST Name of Individual (if any):" "$first"
    e2e_answer "Input EXTRA INFORMATION (if any):" "$extra1"
    # The second line's box stands two rows lower than the first one's.
    e2e_wait_at 13 14 "Input EXTRA INFORMATION (if any):"
    e2e_type "$extra2"
    e2e_send Enter
    e2e_wait_for "Is this Information CORRECT (Y/n)?"
    e2e_capture screen
    e2e_expect_at "$screen" 20 1 "Individual Pool Participant Information"
    e2e_expect_at "$screen" 20 4 "Last/Code Name:  $(season_upper "$last")_"
    if [[ -n $first ]]; then e2e_expect_at "$screen" 24 6 "First Name:  $(season_upper "$first")_"; fi
    if [[ -n $extra1 ]]; then e2e_expect_at "$screen" 17 8 "Other Information:  $(season_upper "$extra1")_"; fi
    if [[ -n $extra2 ]]; then e2e_expect_at "$screen" 17 10 "Other Information:  $(season_upper "$extra2")_"; fi
    e2e_capture colors -e
    e2e_expect_style "$colors" 37 4 "fg=93 bg=44" "the last name typed"
    e2e_reply "Is this Information CORRECT (Y/n)?" y
  done <<<"$1"
  # An empty last name ends the entry.
  e2e_wait_for "Input LAST or CODE Name of Individual:"
  e2e_send Enter
  season_player_menu
  e2e_send F10
  season_main_menu
}

# season_find PREFIX LAST: the lookup's question for PREFIX, and Y for the
# participant LAST that the information screen shows.
season_find() {
  local screen
  e2e_answer "Input the LAST/CODE Name of the Individual" "$1"
  e2e_wait_for "Is this the CORRECT Individual (Y/n)?"
  e2e_capture screen
  e2e_expect_at "$screen" 20 4 "Last/Code Name:  $2_"
  e2e_reply "Is this the CORRECT Individual (Y/n)?" y
}

# season_add_totals PREFIX LAST "AMOUNTS" "SUMS" [n]: the player section's
# C, the participant, and the week's eight figures (in the order of the
# record: college spread hits, misses, college absolute hits, misses, then
# the pros) added with F5; the information screen shows the eight sums
# before they are confirmed (with n, refused: the record is not changed).
season_add_totals() {
  local prefix=$1 last=$2 answer=${5:-y}
  local -a amounts sums
  read -r -a amounts <<<"$3"
  read -r -a sums <<<"$4"
  ((${#amounts[@]} == 8 && ${#sums[@]} == 8)) || e2e_fail "season_add_totals needs eight amounts and eight sums"
  e2e_send c
  season_find "$prefix" "$last"
  e2e_reply "Make CHANGEs in this Data (Y/n)?" y
  e2e_wait_for "F5:UPDATE TOTALS"
  e2e_send F5
  local -a prompts=(
    "Add how many HITS to PICKS Against Spread for College:"
    "Add how many MISSES to PICKS Against Spread for College:"
    "Add how many HITS to ABSOLUTE PICKS College:"
    "Add how many MISSES to ABSOLUTE PICKS College:"
    "Add how many HITS to PICKS Against Spread for Pros:"
    "Add how many MISSES to PICKS Against Spread for Pros:"
    "Add how many HITS to ABSOLUTE PICKS Pros:"
    "Add how many MISSES to ABSOLUTE PICKS Pros:"
  )
  local k
  for k in 0 1 2 3 4 5 6 7; do
    e2e_answer "${prompts[k]}" "${amounts[k]}"
    e2e_wait_gone "${prompts[k]}"
  done
  e2e_wait_for "Are these CORRECT (Y/n)?"
  # The sums stand where the totals are shown: hits and misses of the
  # spread, then of the absolute picks, college on row 16, pros on row 18.
  local screen columns=(12 26 51 65)
  e2e_capture screen
  for k in 0 1 2 3 4 5 6 7; do
    e2e_expect_at "$screen" "${columns[k % 4]}" $((16 + 2 * (k / 4))) "$(printf '%4d' "${sums[k]}")"
  done
  e2e_reply "Are these CORRECT (Y/n)?" "$answer"
  if [[ $answer == n ]]; then
    e2e_wait_for "This record was NOT CHANGED."
    e2e_capture screen
    e2e_expect_at "$screen" 36 11 "C  A  U  T  I  O  N"
    e2e_send Space
  fi
  season_player_menu
}

# season_delete PREFIX LAST: the player section's C, F2 and Y at both
# chances; the participant is found no more.
season_delete() {
  e2e_send c
  season_find "$1" "$2"
  e2e_reply "Make CHANGEs in this Data (Y/n)?" y
  e2e_wait_for "F2:DELETE THIS PERSON"
  e2e_send F2
  e2e_wait_for "You have chosen to delete this individual from the"
  e2e_reply "PLAYER file.  You will be given two chances to stop." y
  e2e_wait_for "S E C O N D     a n d     L A S T    C H A N C E"
  e2e_send y
  e2e_wait_gone "S E C O N D     a n d     L A S T    C H A N C E"
  season_player_menu
  e2e_send c
  e2e_answer "Input the LAST/CODE Name of the Individual" "$1"
  e2e_wait_for "No Match Found - Hit Any Key to Continue"
  e2e_send Space
  season_player_menu
}

# season_review_all LAST...: the player section's A shows the active
# participants one after another, in file order; N to each ends the review.
season_review_all() {
  local last screen
  e2e_send a
  for last in "$@"; do
    e2e_wait_at 37 4 "${last}_"
    e2e_wait_for "Is this the CORRECT Individual (Y/n)?"
    e2e_send n
  done
  season_player_menu
}

# ---- A game day

# season_create_day DATE: from the main menu, G, F1, the date in lower case
# and every game of DATE as season.py lists it; the game summary on the
# screen is checked before each game is confirmed.
season_create_day() {
  local date=$1 screen
  e2e_send g
  e2e_wait_for "TOLVAR GAME CREATION SCREEN"
  e2e_send F1
  e2e_answer "Please Input the Correct Date/File Name" "${date,,}"
  e2e_wait_for "INPUT A DAY'S WORTH OF FOOTBALL - REGULAR GAME"
  e2e_wait_for "Hit Any Key to Continue"
  e2e_send x
  e2e_reply "PARTICIPANTS Listed in the Player Data Base (Y/n)?" y
  local -a games
  mapfile -t games < <(season plan games "$date")
  local k kind p1 n1 team1 p2 n2 team2 favorite spread rest
  for ((k = 0; k < ${#games[@]}; k++)); do
    IFS='|' read -r kind p1 n1 team1 p2 n2 team2 favorite spread rest <<<"${games[k]}"
    e2e_wait_for "The FOOTBALL GAME Input Screen"
    e2e_reply "Is this a (C)ollege or (P)rofessional game?" "${kind,,}"
    e2e_wait_for "Team 1"
    e2e_answer "Name of the Desired Team" "$p1"
    e2e_wait_for "$(printf '%2d' "$n1").    $team1"
    e2e_answer "Please Select the Team by Number:" "$n1"
    e2e_wait_gone "Please Select the Team by Number:"
    e2e_wait_for "Team 2"
    e2e_answer "Name of the Desired Team" "$p2"
    e2e_wait_for "$(printf '%2d' "$n2").    $team2"
    e2e_answer "Please Select the Team by Number:" "$n2"
    e2e_wait_gone "Please Select the Team by Number:"
    e2e_answer "The FAVORITE is:" "$favorite"
    if ((favorite != 0)); then e2e_answer "Please Input the POINT SPREAD" "$spread"; fi
    e2e_wait_for "Is This Correct (Y/n)?"
    local shown favorite_text
    case $favorite in 0) favorite_text="Pick" ;; 1) favorite_text=$team1 ;; 2) favorite_text=$team2 ;; esac
    e2e_capture screen
    e2e_expect_at "$screen" 16 8 "$(printf '%2d' $((2 * k + 1))). Team1:     $team1 "
    e2e_expect_at "$screen" 16 10 "$(printf '%2d' $((2 * k + 2))). Team2:     $team2 "
    e2e_expect_at "$screen" 20 12 "Favorite:  $favorite_text "
    shown=$(printf '%3.1f' "$spread")
    e2e_expect_at "$screen" 15 14 "Point Spread:  $shown"
    e2e_reply "Is This Correct (Y/n)?" y
    if ((k + 1 < ${#games[@]})); then
      e2e_reply "Input Another (Y/n)?" y
    else
      e2e_reply "Input Another (Y/n)?" n
    fi
  done
  season_main_menu
}

# season_enter_picks LAST PICKS GAMES FIRSTPICKED: on LAST's sheet shown at
# game 1, the picks (lines "spread|winner" of season.py) typed game by game;
# the display moves on to the next game after each and counts the games
# picked.
season_enter_picks() {
  local last=$1 games=$3 done=$4 spread winner k=0
  while IFS='|' read -r spread winner; do
    k=$((k + 1))
    season_wait_game "$last" "$k"
    season_picked "$done" "$games"
    e2e_send F5
    e2e_reply "(P)icks - Modify the PICKS" p
    if ((spread == 0)); then
      e2e_reply "Pick the SPREAD (Y/n)?" n
    else
      e2e_reply "Pick the SPREAD (Y/n)?" y
      e2e_answer "Pick either team 1 or team 2" "$spread"
      e2e_reply "Is This CORRECT (Y/n)?" y
    fi
    e2e_wait_for "Now Make Your Pick for the ABSOLUTE Winner"
    e2e_answer "Pick either team 1 or team 2" "$winner"
    e2e_reply "Is This CORRECT (Y/n)?" y
    done=$((done + 1))
  done <<<"$2"
  season_wait_game "$last" $((k % games + 1))
  season_picked "$done" "$games"
}

# season_review_picks DATE LAST...: the review section's A for DATE and the
# picks of each participant LAST, sheet after sheet with PgDn.
season_review_picks() {
  local date=$1 games last
  games=$(season plan games "$date" | wc -l)
  e2e_send r
  season_review_menu
  e2e_send a
  e2e_answer "Please Input the Correct Date/File Name" "${date,,}"
  for last in "${@:2}"; do
    if [[ $last == DIAZ ]]; then
      season_enter_picks DIAZ "$(season plan keyed "$date")" "$games" 0
    elif [[ $last == CRUZ && $date == OCT21 ]]; then
      # CRUZ makes no picks this week: the sheet is passed over.
      season_wait_game CRUZ 1
      season_picked 0 "$games"
    else
      season_enter_picks "$last" "$(season plan picks "$date" "$last")" "$games" 0
    fi
    [[ $last == "${*: -1}" ]] || e2e_send NPage
  done
  e2e_send F10
  season_review_menu
  e2e_send F10
  season_main_menu
}

# season_enter_scores DATE: the review section's B and every game's scores
# on the blank, the spread left as it is.
season_enter_scores() {
  local date=$1 screen
  e2e_send r
  season_review_menu
  e2e_send b
  e2e_wait_for "MODIFY THE BLANK GAMES"
  e2e_capture screen
  e2e_expect_at "$screen" 17 8 "Change Either the POINT SPREAD or the SCORES"
  e2e_answer "Please Input the Correct Date/File Name" "${date,,}"
  local -a games
  mapfile -t games < <(season plan games "$date")
  local k kind p1 n1 team1 p2 n2 team2 favorite spread score1 score2
  for ((k = 0; k < ${#games[@]}; k++)); do
    IFS='|' read -r kind p1 n1 team1 p2 n2 team2 favorite spread score1 score2 <<<"${games[k]}"
    season_wait_game B_L_A_N_K $((k + 1))
    e2e_send F5
    e2e_reply "Change the SCORES (Y/n)?" y
    e2e_answer "Score for $team1 is:" "$score1"
    e2e_answer "Score for $team2 is:" "$score2"
    e2e_reply "Is This CORRECT (Y/n)?" y
    e2e_reply "Change the SPREAD (Y/n)?" n
    # Written to the blank and every sheet, the game shows its scores.
    season_wait_game B_L_A_N_K $((k + 1))
    e2e_wait_at 64 9 "$(printf '%2d' "$score1")"
    e2e_capture screen
    e2e_expect_at "$screen" 64 11 "$(printf '%2d' "$score2")"
    e2e_expect_at "$screen" 51 13 "$(printf '%3.1f' "$spread")"
    e2e_send Down
  done
  season_wait_game B_L_A_N_K 1
  e2e_send F10
  season_review_menu
  e2e_send F10
  season_main_menu
}

# season_expect_outcomes DATE LAST: LAST's sheet is on the game display at
# game 1; each game's picks and outcomes as season.py gives them, with Down.
season_expect_outcomes() {
  local date=$1 last=$2 screen colors k=0 flag spread_team spread_word winner_team winner_word
  while IFS='|' read -r flag spread_team spread_word winner_team winner_word; do
    k=$((k + 1))
    season_wait_game "$last" "$k"
    e2e_capture screen
    e2e_expect_at "$screen" 1 16 "Spread (Y/n): ${flag}_  Pick: $spread_team"
    e2e_expect_at "$screen" 61 16 "${spread_word:-__}"
    e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: ${winner_team}_"
    e2e_expect_at "$screen" 61 20 "$winner_word"
    e2e_capture colors -e
    e2e_expect_style "$colors" 61 20 "fg=93 bg=44" "the absolute outcome"
    e2e_send Down
  done < <(season plan outcomes "$date" "$last")
}

# season_own_spread: OCT21's scores are in; BAKER's sheet alone gets VIKINGS
# favored by 10 in game 6 (review section, A, F5 and S), which turns his
# spread pick on PACKERS from miss to HIT.
season_own_spread() {
  local screen
  e2e_send r
  season_review_menu
  e2e_send a
  e2e_answer "Please Input the Correct Date/File Name" "oct21"
  season_wait_game ADAMS 1
  e2e_send NPage
  season_wait_game BAKER 1
  # Up from game 1 comes round to the last game.
  e2e_send Up
  season_wait_game BAKER 6
  e2e_capture screen
  e2e_expect_at "$screen" 1 16 "Spread (Y/n): Y_  Pick: PACKERS - G.B._"
  e2e_expect_at "$screen" 61 16 "miss"
  e2e_send F5
  e2e_wait_for "The Score has Already Been Input for this Game."
  e2e_reply "Continue With the Modification (Y/n)?" y
  e2e_reply "(P)icks - Modify the PICKS" s
  e2e_reply "Change the POINT SPREAD (Y/n)?" y
  e2e_answer "The FAVORITE is:" 2
  e2e_answer "Please Input the POINT SPREAD" 10
  e2e_wait_for "Is This CORRECT (Y/n)?"
  e2e_capture screen
  e2e_expect_at "$screen" 4 13 "Favorite: VIKINGS - MINN ___"
  e2e_expect_at "$screen" 51 13 "10.0_"
  e2e_reply "Is This CORRECT (Y/n)?" y
  season_wait_game BAKER 6
  e2e_capture screen
  e2e_expect_at "$screen" 4 13 "Favorite: VIKINGS - MINN ___"
  e2e_expect_at "$screen" 51 13 "10.0"
  e2e_expect_at "$screen" 61 16 "HIT"
  e2e_expect_at "$screen" 61 20 "miss"
  e2e_send F10
  season_review_menu
  e2e_send F10
  season_main_menu
  season check-day OCT21 spread "$E2E_DATA/OCT21.FB"
}

# ---- The exchange file

# season_exchange: DIAZ's sheet of OCT21 out to diaz.oct (player section,
# O), filled in by DIAZ, and read back (R).
season_exchange() {
  cp "$E2E_DATA/OCT21.FB" "$E2E_DIR/day.before"
  e2e_send p
  season_player_menu
  e2e_send o
  season_find dia DIAZ
  e2e_reply "Make CHANGEs in this Data (Y/n)?" n
  e2e_answer "Please Input the Correct Date/File Name" "oct21"
  e2e_answer "OUTPUT File Name (including extention) is:" "diaz.oct"
  season_player_menu
  [[ -f $E2E_DATA/diaz.oct ]] || e2e_fail "no exchange file diaz.oct after the export"
  season check-exchange "$E2E_DATA/diaz.oct"
  cmp -s "$E2E_DATA/OCT21.FB" "$E2E_DIR/day.before" || e2e_fail "the export changed the day file"

  season fill-exchange "$E2E_DATA/diaz.oct"

  e2e_send r
  e2e_answer "Name of INPUT File:" "diaz.oct"
  e2e_wait_gone "Name of INPUT File:"
  # The menu stays on the screen; the import ends by deleting the file.
  e2e_wait_no_file "$E2E_DATA/diaz.oct"
  season_player_menu
  season check-day OCT21 imported "$E2E_DATA/OCT21.FB"
  e2e_send F10
  season_main_menu
}

# ---- Printouts

# season_weekly DATE: the main menu's C, W and the date: the weekly summary.
season_weekly() {
  local screen
  e2e_send c
  e2e_reply "select either  (W)eekly  or  (Y)ear-to-date" w
  e2e_wait_for "Please Input the Correct Date/File Name"
  e2e_capture screen
  e2e_expect_at "$screen" 21 5 "WEEKLY CALCULATION of WINS and LOSSES"
  e2e_type "${1,,}"
  e2e_send Enter
  season_printed "weekly-$1"
  season_main_menu
}

# season_year_to_date NAME: the main menu's C and Y.
season_year_to_date() {
  local before after screen
  before=$(season_today)
  e2e_send c
  e2e_reply "select either  (W)eekly  or  (Y)ear-to-date" y
  e2e_wait_for "The printout was added to the file LPT1" 20
  after=$(season_today)
  e2e_capture screen
  e2e_expect_at "$screen" 21 5 "YTD PRINTOUT of WINS and LOSSES"
  season_printed "$1" "$before,$after"
  season_main_menu
}

# season_listing_and_blank: the review section's P (ADAMS's picks of OCT21
# on the printer) and O (the blank game sheet of OCT21).
season_listing_and_blank() {
  e2e_send r
  season_review_menu
  e2e_send p
  e2e_reply "Output to (P)rinter or to (S)creen?" p
  season_find ada ADAMS
  e2e_answer "Please Input the Correct Date/File Name" "oct21"
  season_printed listing-ADAMS-OCT21
  season_review_menu
  e2e_send o
  e2e_answer "Please Input the Correct Date/File Name" "oct21"
  season_printed blank-OCT21
  season_review_menu
  e2e_send F10
  season_main_menu
}

# season_too_early DATE: the weekly summary asked for before the scores:
# the problem box names game 1 and nothing is printed.
season_too_early() {
  local screen printed=0
  [[ -f $E2E_DATA/LPT1 ]] && printed=$(stat -c %s "$E2E_DATA/LPT1")
  e2e_send c
  e2e_reply "select either  (W)eekly  or  (Y)ear-to-date" w
  e2e_answer "Please Input the Correct Date/File Name" "${1,,}"
  e2e_wait_for "Not all of the games have had the SCORES INPUT."
  e2e_capture screen
  e2e_expect_at "$screen" 15 13 "Minimally, for GAME #  1 for this date you need"
  e2e_expect_at "$screen" 14 16 "$(printf '%25s' "$2") & $3"
  local colors
  e2e_capture colors -e
  e2e_expect_style "$colors" 30 10 "fg=31 bg=47" "the problem box's title"
  e2e_expect_style "$colors" 15 13 "fg=31 bg=47" "the problem box's text"
  e2e_send Space
  season_main_menu
  local now=0
  [[ -f $E2E_DATA/LPT1 ]] && now=$(stat -c %s "$E2E_DATA/LPT1")
  ((now == printed)) || e2e_fail "the weekly summary printed though scores were missing"
}

# season_folder NAME...: the pool folder holds exactly these files, besides
# the hidden lock file that a run keeps there (no temporary left behind).
season_folder() {
  local got want
  got=$(cd "$E2E_DATA" && ls -A | grep -vxF .tolvar.lock | LC_ALL=C sort)
  want=$(printf '%s\n' "$@" | LC_ALL=C sort)
  [[ $got == "$want" ]] || e2e_fail "the pool folder holds:
$got
expected:
$want"
}
