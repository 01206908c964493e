# tolvar --csv without a terminal (no TERM, standard input closed): the
# weekly table of a day and the season table on standard output, a refusal
# as one line on standard error with status 2, and the pool folder exactly
# as it was, with no file added; also while a run of the menus has the
# folder.
#
# Usage: bash test_csv.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 60
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"

python3 - "$E2E_DATA" <<'EOF' || e2e_fail "cannot write the pool"
import sys
from pool_records import blank, game, participant, sheet

folder = sys.argv[1]
scored = dict(scored=True)
games = [game("ALABAMA", "AUBURN", "C", 1, 3.5, 28, 14, number=1, **scored),
         game("BEARS", "PACKERS", "P", 2, 7, 10, 24, number=2, **scored)]
smith = [game("ALABAMA", "AUBURN", "C", 1, 3.5, 28, 14, number=1, winner=1, spread_pick=1, **scored),
         game("BEARS", "PACKERS", "P", 2, 7, 10, 24, number=2, winner=1, spread_pick=1, **scored)]
open(f"{folder}/players.fb", "wb").write(participant("SMITH", "BOB") + participant("O,NEIL", "PAT"))
open(f"{folder}/WEEK1.FB", "wb").write(blank(games) + sheet("SMITH", "BOB", 0, smith) + sheet("O,NEIL", "PAT", 1, games))
open(f"{folder}/WEEK2.FB", "wb").write(blank([game("JETS", "GIANTS", "P", 0, 0, number=1)]))
EOF
state() { (cd "$E2E_DATA" && ls -A && sha256sum -- *); }
before=$(state)

# run ARG...: the program in the pool folder without a terminal.
run() {
  (cd "$E2E_DATA" && env -i PATH=/usr/bin:/bin "$E2E_TOLVAR" "$@" </dev/null >"$E2E_DIR/stdout" 2>"$E2E_DIR/stderr")
  RC=$?
}

header="Last Name,First Name,College Spread Hits,College Spread Misses,College Absolute Hits,College Absolute Misses,Pro Spread Hits,Pro Spread Misses,Pro Absolute Hits,Pro Absolute Misses,College Spread PC,College Absolute PC,Pro Spread PC,Pro Absolute PC,Total PC"

run --csv weekly week1
[[ $RC == 0 && ! -s $E2E_DIR/stderr ]] || e2e_fail "--csv weekly: status $RC, $(cat "$E2E_DIR/stderr")"
expected=$(printf '%s\r\n' "$header" \
  "SMITH,BOB,1,0,1,0,0,1,0,1,1.000,1.000,0.000,0.000,0.500" \
  '"O,NEIL",PAT,0,0,0,1,0,0,0,1,0.000,0.000,0.000,0.000,0.000')
[[ $(cat "$E2E_DIR/stdout") == "$expected" ]] || e2e_fail "--csv weekly printed: $(cat -A "$E2E_DIR/stdout")"

run --csv season
[[ $RC == 0 ]] || e2e_fail "--csv season: status $RC, $(cat "$E2E_DIR/stderr")"
expected=$(printf '%s\r\n' "$header" \
  "SMITH,BOB,0,0,0,0,0,0,0,0,0.000,0.000,0.000,0.000,0.000" \
  '"O,NEIL",PAT,0,0,0,0,0,0,0,0,0.000,0.000,0.000,0.000,0.000')
[[ $(cat "$E2E_DIR/stdout") == "$expected" ]] || e2e_fail "--csv season printed: $(cat -A "$E2E_DIR/stdout")"

run --csv weekly week2
[[ $RC == 2 && ! -s $E2E_DIR/stdout ]] || e2e_fail "--csv weekly of a day without scores: status $RC"
[[ $(cat "$E2E_DIR/stderr") == "tolvar: game 1 of WEEK2.FB (JETS & GIANTS) has no scores yet" ]] ||
  e2e_fail "unexpected message: $(cat "$E2E_DIR/stderr")"

[[ $(state) == "$before" ]] || e2e_fail "the pool folder changed"

# A run of the menus holds the folder's lock; the table is still made, and
# the run goes on.
e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu
run --csv season
[[ $RC == 0 && $(cat "$E2E_DIR/stdout") == "$expected" ]] ||
  e2e_fail "--csv season beside a run: status $RC, $(cat "$E2E_DIR/stderr")"
e2e_send F10
e2e_expect_exit 0 10
e2e_pass "--csv weekly and season without a terminal, a refusal on standard error, nothing written"
