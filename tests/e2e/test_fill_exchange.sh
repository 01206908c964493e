# A participant fills in an exchange file with `tolvar --fill`: the
# coordinator writes SMITH's sheet of WEEK1 (player section, O), the
# participant fills it in a folder of their own on the game display screen,
# where nothing but the exchange file is read or written, and the
# coordinator reads it back (player section, R): the day file holds the
# picks. A file that is no exchange file is refused and left as it was.
#
# Usage: bash test_fill_exchange.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 100
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"

cat >"$E2E_DIR/pool.py" <<'EOF'
import sys

from pool_records import SHEET, game, set_picks, write_pool

GAMES = [
    game("ALABAMA", "AUBURN", "C", 1, 3.5, number=1),
    game("BEARS", "PACKERS", "P", 2, 7, number=2),
]
PEOPLE = [("JOHNSTONE", "ANN"), ("SMITH", "BOB")]


def make_pool(folder):
    write_pool(folder, PEOPLE, GAMES)


# SMITH's record 2 is the sheet as it went out with the picks typed in:
# game 1 against the spread on AUBURN and ALABAMA to win, game 2 PACKERS to
# win without a spread pick. Every other byte of the day file is as before.
def check_day(day, before):
    now = bytearray(open(day, "rb").read())
    want = bytearray(open(before, "rb").read())
    set_picks(want, 2 * SHEET, [(1, 2, 1), (0, 0, 2)])
    if now != want:
        diff = [i for i in range(min(len(now), len(want))) if now[i] != want[i]]
        sys.exit(f"the day file is {len(now)} bytes, {len(want)} expected; bytes differing: {diff[:20]}")


if __name__ == "__main__":
    {"pool": make_pool, "check": check_day}[sys.argv[1]](*sys.argv[2:])
EOF
pool() { python3 "$E2E_DIR/pool.py" "$@" || e2e_fail "pool.py $1 failed"; }

pool pool "$E2E_DATA"
cp "$E2E_DATA/WEEK1.FB" "$E2E_DIR/WEEK1.before"
home=$E2E_DIR/home
mkdir -p "$home" || e2e_fail "cannot make $home"

# ---- a file that is no exchange file is refused before the terminal is taken
printf 'not a sheet\n' >"$home/notes.txt"
(cd "$home" && "$E2E_TOLVAR" --fill notes.txt </dev/null >"$E2E_DIR/stdout" 2>"$E2E_DIR/stderr")
rc=$?
[[ $rc == 2 ]] || e2e_fail "--fill of a text file ended with status $rc, expected 2"
[[ ! -s $E2E_DIR/stdout ]] || e2e_fail "--fill of a text file wrote to standard output"
[[ $(cat "$E2E_DIR/stderr") == "tolvar: notes.txt is not an exchange file: it holds 12 bytes, not the 4046 of two game sheets" ]] ||
  e2e_fail "unexpected refusal: $(cat "$E2E_DIR/stderr")"
[[ $(cat "$home/notes.txt") == "not a sheet" ]] || e2e_fail "the refused file was changed"
rm -f "$home/notes.txt"

e2e_start_terminal tmux-256color

# ---- the coordinator: O, the participant, the date, the file name
e2e_run_tolvar
e2e_reach_main_menu
e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION"
e2e_send o
e2e_answer "Input the LAST/CODE Name of the Individual" "smi"
e2e_wait_for "Is this the CORRECT Individual (Y/n)?"
e2e_send y
e2e_wait_for "Make CHANGEs in this Data (Y/n)?"
e2e_send n
e2e_answer "Please Input the Correct Date/File Name" "week1"
e2e_answer "OUTPUT File Name (including extention) is:" "bob.xch"
e2e_wait_for "(R)ead - Read a File from a Player For a Date"
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
e2e_wait_prompt 10
[[ -s $E2E_DATA/bob.xch ]] || e2e_fail "the export wrote no bob.xch"
mv "$E2E_DATA/bob.xch" "$home/" || e2e_fail "cannot hand the file over"

# ---- the participant, in a folder of their own
e2e_type "cd '$home'"
e2e_send Enter
e2e_wait_prompt 5
e2e_run_tolvar "tolvar --fill bob.xch"
e2e_wait_for "The TOLVAR Football Game Display Screen"
e2e_capture screen
e2e_expect_at "$screen" 8 3 "WEEK1"
e2e_expect_at "$screen" 31 3 "SMITH"
e2e_expect_at "$screen" 62 3 "BOB"
e2e_expect_at "$screen" 43 25 "Page UP/DOWN:SAVE Picks"
e2e_expect_at "$screen" 14 9 "ALABAMA"

# Game 1: spread on team 2 (AUBURN), team 1 (ALABAMA) to win.
e2e_send F5
e2e_wait_for "(P)icks - Modify the PICKS"
e2e_reply "(P)icks - Modify the PICKS" p
e2e_reply "Pick the SPREAD (Y/n)?" y
e2e_answer "Pick either team 1 or team 2" 2
e2e_reply "Is This CORRECT (Y/n)?" y
e2e_wait_for "Now Make Your Pick for the ABSOLUTE Winner"
e2e_answer "Pick either team 1 or team 2" 1
e2e_reply "Is This CORRECT (Y/n)?" y
# Game 2: S (the coordinator's spread change) does nothing here; then no
# spread pick and team 2 (PACKERS) to win.
e2e_wait_for "Game  2   of  2"
e2e_send F5
e2e_wait_for "(P)icks - Modify the PICKS"
e2e_capture before
e2e_send s
e2e_wait_change "$before" 2 && e2e_fail "S changed the screen: the spread change is not the participant's"
e2e_reply "(P)icks - Modify the PICKS" p
e2e_reply "Pick the SPREAD (Y/n)?" n
e2e_wait_for "Now Make Your Pick for the ABSOLUTE Winner"
e2e_answer "Pick either team 1 or team 2" 2
e2e_reply "Is This CORRECT (Y/n)?" y
e2e_wait_for "Already Picked is  2  out of  2"
e2e_send F10
e2e_expect_exit 0 10
e2e_wait_for "tolvar: the picks were saved in bob.xch" 5
e2e_expect_modes_restored
left=$(cd "$home" && ls -A)
[[ $left == "bob.xch" ]] || e2e_fail "the fill left more than the exchange file in its folder: $left"

# ---- the coordinator reads it back
mv "$home/bob.xch" "$E2E_DATA/" || e2e_fail "cannot hand the file back"
e2e_type "cd '$E2E_DATA'"
e2e_send Enter
e2e_wait_prompt 5
e2e_run_tolvar
e2e_reach_main_menu
e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION"
e2e_send r
e2e_answer "Name of INPUT File:" "bob.xch"
e2e_wait_gone "Name of INPUT File:" 10
e2e_wait_for "(R)ead - Read a File from a Player For a Date"
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
[[ -e $E2E_DATA/bob.xch ]] && e2e_fail "the exchange file is still there after the import"
pool check "$E2E_DATA/WEEK1.FB" "$E2E_DIR/WEEK1.before"
e2e_pass "an exchange file filled with --fill, read back with R: the day file holds the picks"
