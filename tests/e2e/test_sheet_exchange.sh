# A participant's sheet out and back in a real terminal: the coordinator
# writes SMITH's sheet of WEEK1 to an exchange file (player section, O), the
# participant's side fills in the picks in that file with a small tool of
# this test, the coordinator reads it back (player section, R), and the
# picks show on the game display screen of the review section.
#
# Usage: bash test_sheet_exchange.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 90
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"

# The records as the program stores them: participants of 116 bytes, game
# sheets of 2023 bytes (a 43-byte header and 20 game slots of 99 bytes).
cat >"$E2E_DIR/pool.py" <<'EOF'
import sys

from pool_records import SHEET, game, name_at, set_picks, write_pool

GAMES = [
    game("ALABAMA", "AUBURN", "C", 1, 3.5, number=1),
    game("BEARS", "PACKERS", "P", 2, 7, number=2),
]


def make_pool(folder):
    write_pool(folder, [("JOHNSTONE", "ANN"), ("SMITH", "BOB")], GAMES)


# The participant's side: game 1 against the spread on AUBURN and ALABAMA
# to win, game 2 PACKERS to win without a spread pick.
def fill_picks(path):
    data = bytearray(open(path, "rb").read())
    assert len(data) == 2 * SHEET, f"exchange file of {len(data)} bytes"
    assert name_at(data, 14) == "SMITH", name_at(data, 14)
    assert name_at(data, SHEET + 14) == "WEEK1.FB", name_at(data, SHEET + 14)
    set_picks(data, 0, [(1, 2, 1), (0, 0, 2)])
    open(path, "wb").write(data)
    open(path + ".sent", "wb").write(data[:SHEET])


# The day file's record 2 (SMITH) must be the sheet that was sent.
def check_day(day, sent):
    record = open(day, "rb").read()[2 * SHEET : 3 * SHEET]
    if record != open(sent, "rb").read():
        sys.exit("record 2 of the day file is not the sheet from the exchange file")


if __name__ == "__main__":
    {"pool": make_pool, "fill": fill_picks, "check": check_day}[sys.argv[1]](*sys.argv[2:])
EOF
pool() { python3 "$E2E_DIR/pool.py" "$@" || e2e_fail "pool.py $1 failed"; }

pool pool "$E2E_DATA"
cp "$E2E_DATA/WEEK1.FB" "$E2E_DIR/WEEK1.before"

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu


# ---- out: O, the participant, the date, the file name
e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION"
e2e_send o
e2e_answer "Input the LAST/CODE Name of the Individual" "smi"
e2e_wait_for "Is this the CORRECT Individual (Y/n)?"
e2e_capture screen
e2e_expect_at "$screen" 37 4 "SMITH"
e2e_send y
e2e_wait_for "Make CHANGEs in this Data (Y/n)?"
e2e_send n
e2e_answer "Please Input the Correct Date/File Name" "week1"
e2e_answer "OUTPUT File Name (including extention) is:" "bob.xch"
e2e_wait_gone "OUTPUT File Name" 10
e2e_wait_for "(R)ead - Read a File from a Player For a Date"
e2e_wait_file "$E2E_DATA/bob.xch" 10
cmp -s "$E2E_DATA/WEEK1.FB" "$E2E_DIR/WEEK1.before" || e2e_fail "the export changed the day file"

# ---- the participant's side fills in the picks
pool fill "$E2E_DATA/bob.xch"

# ---- back: R and the file name
e2e_send r
e2e_answer "Name of INPUT File:" "bob.xch"
e2e_wait_gone "Name of INPUT File:" 10
e2e_wait_for "(R)ead - Read a File from a Player For a Date"
[[ -e $E2E_DATA/bob.xch ]] && e2e_fail "the exchange file is still there after the import"
pool check "$E2E_DATA/WEEK1.FB" "$E2E_DATA/bob.xch.sent"

# ---- the review section shows SMITH's picks
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"
e2e_send r
e2e_wait_for "Section for Reviewing Picks"
e2e_send a
e2e_answer "Please Input the Correct Date/File Name" "week1"
e2e_wait_for "The TOLVAR Football Game Display Screen"
e2e_wait_for "JOHNSTONE"
e2e_send NPage
e2e_wait_for "SMITH"
e2e_capture screen
e2e_expect_at "$screen" 8 3 "WEEK1"
e2e_expect_at "$screen" 31 3 "SMITH"
e2e_expect_at "$screen" 62 3 "BOB"
e2e_expect_at "$screen" 12 5 "Total Number of Games Already Picked is  2  out of  2  ."
e2e_expect_at "$screen" 14 9 "ALABAMA"
e2e_expect_at "$screen" 1 16 "Spread (Y/n): Y_  Pick: AUBURN"
e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: ALABAMA"
e2e_capture colors -e
e2e_expect_style "$colors" 27 20 "fg=93 bg=44" "absolute pick"

before=$screen
e2e_send Down
e2e_wait_change "$before" 5 || e2e_fail "the Down arrow did not show game 2"
e2e_capture screen
e2e_expect_at "$screen" 66 7 "2"
e2e_expect_at "$screen" 14 11 "PACKERS"
e2e_expect_at "$screen" 1 16 "Spread (Y/n): N_  Pick: ____"
e2e_expect_at "$screen" 1 20 "Pick For ABSOLUTE Winner: PACKERS"

# ---- out of the review and the program
e2e_send F10
e2e_wait_for "Section for Reviewing Picks"
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
e2e_pass "a sheet out to an exchange file, picks filled in, read back and shown"
