# Word on the screen during long work, with the real program at the
# largest pool (32,767 participants, 20 games): the weekly calculation and
# the day creation each put their message on the terminal while they work.
# The message is there only for a moment, so the test reads everything the
# program sent to the terminal (tmux pipe-pane) rather than the screen.
#
# Usage: bash test_work_message.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 100
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is needed to build the pool files"

# players.fb of 32,767 participants and WEEK1.FB of 20 scored games with a
# sheet for each of them.
python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the pool files"
import os, struct, sys
from pool_records import GAMES_AT, blank, game, participant, pstr

folder = sys.argv[1]
count = 32767
games = [game(f"HOME {k}", f"AWAY {k}", "CP"[k % 2], 1, 3.5, 10 + k, 14, True, 1 + k % 2, 1 + k % 2, k)
         for k in range(1, 21)]
day = blank(games)
with open(os.path.join(folder, "players.fb"), "wb") as f:
    f.write(b"".join(participant(f"P{i}", f"F{i % 97}") for i in range(count)))
with open(os.path.join(folder, "WEEK1.FB"), "wb") as f:
    f.write(day)
    for i in range(count):
        f.write(day[:14] + pstr(15, f"P{i}") + pstr(10, f"F{i % 97}") + struct.pack("<h", i) + day[GAMES_AT:])
PY

# Everything sent to the terminal since the last call, escape sequences
# taken out.
output=$E2E_DIR/terminal.out
sent_text() {
  python3 - "$output" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read().decode("utf-8", "replace")
print(re.sub(r"\x1b(\[[0-9;?]*[ -/]*[@-~]|[()][0-9A-Za-z]|[=>NOM78])", "", data))
PY
}

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu
e2e_tmux pipe-pane -t "$E2E_TARGET" -o "cat >>'$output'" || e2e_fail "tmux cannot pipe the terminal's output"

# The weekly calculation of WEEK1.
e2e_send C
e2e_wait_for "select either  (W)eekly  or  (Y)ear-to-date" 5
e2e_send W
e2e_wait_for "Please Input the Correct Date/File Name" 5
e2e_type "WEEK1"
e2e_send Enter
e2e_wait_for "The printout was added to the file LPT1" 30
grep -qF "Scoring the sheets of WEEK1.FB ..." <<<"$(sent_text)" ||
  e2e_fail "no word on the terminal while the sheets were scored"
e2e_wait_gone "Scoring the sheets" 1
e2e_send Space
e2e_wait_for "(G)ame Day Creation" 5

# A day of one game for every participant, WEEK2.
e2e_send G
e2e_wait_for "F1:CREATE GAME BLANK" 5
e2e_send F1
e2e_wait_for "Please Input the Correct Date/File Name" 5
e2e_type "WEEK2"
e2e_send Enter
e2e_wait_for "Hit Any Key to Continue" 5
e2e_send Space
e2e_wait_for "PARTICIPANTS Listed in the Player Data Base (Y/n)?" 5
e2e_send Y
answer() {
  e2e_wait_for "$1" 10
  e2e_type "$2"
  [[ -z ${3-} ]] && e2e_send Enter
  return 0
}
answer "Is this a (C)ollege or (P)rofessional game?" P nokey
answer "Team 1" CH
answer "1." 1
answer "Team 2" NEW
answer "1." 2
answer "The FAVORITE is:" 1
answer "POINT SPREAD" 3.5
answer "Is This Correct (Y/n)?" Y nokey
answer "Input Another (Y/n)?" N nokey
e2e_wait_for "(G)ame Day Creation" 30
grep -qF "Writing the day file WEEK2.FB ..." <<<"$(sent_text)" ||
  e2e_fail "no word on the terminal while the day file was written"
size=$(stat -c %s "$E2E_DATA/WEEK2.FB") || e2e_fail "no day file WEEK2.FB"
((size == 32768 * 2023)) || e2e_fail "WEEK2.FB holds $size bytes, not the blank and 32,767 sheets"

e2e_send F10
e2e_expect_exit 0 10
e2e_pass "the weekly calculation and the day creation of the largest pool said what they were doing"
