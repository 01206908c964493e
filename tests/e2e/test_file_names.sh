# File names beyond ASCII, both ways, in a real terminal: ANN's sheet
# exported to a file typed as "jöe" is the file named jöe in UTF-8; a file
# really named jöe2 is found and read back; a day file named WÖCHE1.FB in
# UTF-8 is found by the date name typed as WÖCHE1.
#
# Usage: bash test_file_names.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 90
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"

python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the pool"
import os, sys
from pool_records import blank, game, participant, sheet

folder = sys.argv[1]
games = [game("BEARS", "LIONS", "P", 1, 7, number=1)]
people = [("ADAMS", "ANN"), ("BAKER", "BOB")]
with open(os.path.join(folder, "players.fb"), "wb") as f:
    f.write(b"".join(participant(last, first) for last, first in people))
day = blank(games) + b"".join(sheet(last, first, i, games) for i, (last, first) in enumerate(people))
for name in ("WEEK1.FB", "W\u00d6CHE1.FB"):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(day)
PY

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu

# ---- out to "jöe"
e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION"
e2e_send o
e2e_answer "Input the LAST/CODE Name of the Individual" "ada"
e2e_reply "Is this the CORRECT Individual (Y/n)?" y
e2e_reply "Make CHANGEs in this Data (Y/n)?" n
e2e_answer "Please Input the Correct Date/File Name" "week1"
e2e_answer "OUTPUT File Name (including extention) is:" "jöe"
e2e_wait_gone "OUTPUT File Name" 10
e2e_wait_for "(R)ead - Read a File from a Player For a Date"
[[ -f $E2E_DATA/jöe ]] || e2e_fail "no file named jöe in UTF-8: $(cd "$E2E_DATA" && ls -A | od -c | head -5)"
[[ $(stat -c %s "$E2E_DATA/jöe") == 4046 ]] || e2e_fail "jöe is not an exchange file of two sheets"
[[ -z $(cd "$E2E_DATA" && ls -A | LC_ALL=C grep -a $'\x94') ]] || e2e_fail "a file named by the byte 0x94 was made"

# ---- a file really named jöe2 is found, read into WEEK1.FB and removed
mv -- "$E2E_DATA/jöe" "$E2E_DATA/jöe2"
e2e_send r
e2e_answer "Name of INPUT File:" "jöe2"
e2e_wait_gone "Name of INPUT File:" 10
e2e_wait_for "(R)ead - Read a File from a Player For a Date"
e2e_capture screen
grep -qF "does not exist" <<<"$screen" && e2e_fail "jöe2 was reported as missing"
[[ -e $E2E_DATA/jöe2 ]] && e2e_fail "jöe2 is still there after the import"
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"

# ---- a date name beyond ASCII names its day file
e2e_send r
e2e_wait_for "Section for Reviewing Picks"
e2e_send a
e2e_answer "Please Input the Correct Date/File Name" "wÖche1"
e2e_wait_for "The TOLVAR Football Game Display Screen"
e2e_wait_for "ADAMS"
e2e_capture screen
e2e_expect_at "$screen" 8 3 "WÖCHE1"
e2e_send F10
e2e_wait_for "Section for Reviewing Picks"
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
leftover=$(cd "$E2E_DATA" && ls -A | grep -v -x -e players.fb -e WEEK1.FB -e "WÖCHE1.FB" -e LPT1 -e .tolvar.lock)
[[ -z $leftover ]] || e2e_fail "files left in the folder: $leftover"
e2e_pass "an export to jöe made the UTF-8 file jöe; jöe2 was read back; WÖCHE1.FB was found by its date name"
