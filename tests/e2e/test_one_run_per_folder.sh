# Two runs in one pool folder, in two real terminals. While a first run
# reviews the sheets of WEEK1 (where a second run re-creating WEEK1 would
# leave its open file deleted), and again while it holds a participant open
# for changes (where a second run's new totals would be written over), a
# second run is refused: it names the first run's process, ends with status
# 1 and changes no file. The first run's picks then reach WEEK1.FB. Killed
# with SIGKILL, the first run leaves no lock behind: a new run starts, and
# it removes the temporary a dead run left.
#
# Usage: bash test_one_run_per_folder.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 100
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"

python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the pool"
import os, sys
from pool_records import blank, game, participant, sheet

folder = sys.argv[1]
games = [game("BEARS", "LIONS", "P", 1, 7, number=1), game("JETS", "GIANTS", "P", 0, 0, number=2)]
people = [("ADAMS", "ANN"), ("BAKER", "BOB")]
with open(os.path.join(folder, "players.fb"), "wb") as f:
    f.write(b"".join(participant(last, first) for last, first in people))
with open(os.path.join(folder, "WEEK1.FB"), "wb") as f:
    f.write(blank(games) + b"".join(sheet(last, first, i, games) for i, (last, first) in enumerate(people)))
PY

# Every file of the folder, hidden ones included, with its bytes' checksum.
snapshot() { (cd "$E2E_DATA" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

OUT_B=$E2E_DIR/out-b
e2e_write_wrapper tolvar-b "$OUT_B"

# A second run in the terminal "b": refused with the first run's process
# number, status 1, and the folder exactly as before.
expect_second_run_refused() {
  local what=$1 before after first_pid
  first_pid=$(e2e_tolvar_pid)
  before=$(snapshot)
  E2E_TARGET=e2e:b
  e2e_type "clear; tolvar-b"
  e2e_send Enter
  e2e_wait_for "already open in TOLVAR (process $first_pid)." 10
  e2e_wait_for "One run at a time: leave that run first, then start again." 5
  e2e_wait_prompt 10
  e2e_wait_file "$OUT_B/rc" 5
  [[ $(cat "$OUT_B/rc") == 1 ]] || e2e_fail "$what: the second run ended with status $(cat "$OUT_B/rc"), not 1"
  E2E_TARGET=e2e:0
  after=$(snapshot)
  [[ $after == "$before" ]] || e2e_fail "$what: the refused run changed the folder:"$'\n'"$before"$'\n'"---"$'\n'"$after"
}

e2e_start_terminal tmux-256color
e2e_second_terminal b tmux-256color
e2e_run_tolvar
e2e_reach_main_menu

# ---- (a) the first run in the sheet review of WEEK1
e2e_send r
e2e_wait_for "Section for Reviewing Picks"
e2e_send a
e2e_answer "Please Input the Correct Date/File Name" "week1"
e2e_wait_for "ADAMS"
e2e_wait_for "The TOLVAR Football Game Display Screen"
expect_second_run_refused "during the sheet review"

# The first run's pick for ADAMS, game 1, reaches the file it has open.
week1_before=$(sha256sum <"$E2E_DATA/WEEK1.FB")
e2e_send F5
e2e_reply "(P)icks - Modify the PICKS" p
e2e_reply "Pick the SPREAD (Y/n)?" n
e2e_wait_for "Now Make Your Pick for the ABSOLUTE Winner" 10
e2e_answer "Pick either team 1 or team 2" 2
e2e_reply "Is This CORRECT (Y/n)?" y
e2e_wait_for "Total Number of Games Already Picked is  1  out of  2  ."
# The sheet is written as the review leaves it.
e2e_send F10
e2e_wait_for "Section for Reviewing Picks"
[[ $(sha256sum <"$E2E_DATA/WEEK1.FB") != "$week1_before" ]] || e2e_fail "the pick did not reach WEEK1.FB"
python3 - "$E2E_DATA/WEEK1.FB" <<'PY' || e2e_fail "ADAMS's pick is not in record 1 of WEEK1.FB"
import sys
from pool_records import SHEET, GAMES_AT
data = open(sys.argv[1], "rb").read()
slot = data[SHEET + GAMES_AT : SHEET + GAMES_AT + 99]
assert slot[90] == 1 and slot[93] == 2, (slot[90], slot[93])
PY
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"

# ---- (b) the first run holding BAKER open for changes
e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION"
e2e_send c
e2e_answer "Input the LAST/CODE Name of the Individual" "bak"
e2e_reply "Is this the CORRECT Individual (Y/n)?" y
e2e_reply "Make CHANGEs in this Data (Y/n)?" y
e2e_wait_for "F5:UPDATE TOTALS"
players_before=$(sha256sum <"$E2E_DATA/players.fb")
expect_second_run_refused "during a participant's changes"
# Left without changes, the participant file is as it was.
e2e_send F10
e2e_wait_for "(C)orrect - Read/Modify Player Information"
[[ $(sha256sum <"$E2E_DATA/players.fb") == "$players_before" ]] || e2e_fail "players.fb changed"

# ---- SIGKILL: no lock is left behind, and the new run clears what the dead one left
kill -KILL "$(e2e_tolvar_pid)" || e2e_fail "cannot kill the first run"
e2e_expect_exit 137 10
printf 'half a day' >"$E2E_DATA/.tolvar-WEEK1.FB-k1Ll3d"
before=$(cd "$E2E_DATA" && ls -A | sort)
E2E_TARGET=e2e:b
e2e_type "clear; tolvar-b"
e2e_send Enter
e2e_wait_for "Please Hit Any Key to Continue with TOLVAR" 10
e2e_reach_main_menu
[[ -e $E2E_DATA/.tolvar-WEEK1.FB-k1Ll3d ]] && e2e_fail "the dead run's temporary is still there"
after=$(cd "$E2E_DATA" && ls -A | sort)
[[ $after == "$(grep -v '^.tolvar-WEEK1.FB-k1Ll3d$' <<<"$before")" ]] ||
  e2e_fail "other files changed at start-up:"$'\n'"$before"$'\n'"---"$'\n'"$after"
[[ $(cat "$E2E_DATA/.tolvar.lock") == "$(cat "$OUT_B/pid")" ]] || e2e_fail "the lock file does not name the new run"
e2e_send F10
e2e_wait_file "$OUT_B/rc" 10
[[ $(cat "$OUT_B/rc") == 0 ]] || e2e_fail "the new run ended with status $(cat "$OUT_B/rc")"
e2e_pass "a second run is refused while the first reviews sheets or changes a participant; none is left locked after SIGKILL"
