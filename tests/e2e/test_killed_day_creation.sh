# A run killed (SIGKILL) while it writes the day file of 32,767 participants
# leaves the old WEEK1.FB and players.fb as they were and its hidden
# temporary behind; the next run removes that temporary as it starts, and
# leaves every other file alone.
#
# Usage: bash test_killed_day_creation.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 110
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"

python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the pool"
import os, sys
from pool_records import blank, game, participant

folder = sys.argv[1]
with open(os.path.join(folder, "players.fb"), "wb") as f:
    f.write(b"".join(participant("P%05d" % n, "F%d" % (n % 97)) for n in range(32767)))
with open(os.path.join(folder, "WEEK1.FB"), "wb") as f:
    f.write(blank([game("BEARS", "LIONS", "P", 1, 7, number=1)]))
PY
printf 'earlier printouts\n' >"$E2E_DATA/LPT1"
snapshot() { (cd "$E2E_DATA" && find . -type f ! -name '.tolvar*' -print0 | sort -z | xargs -0 sha256sum); }
before=$(snapshot)

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu

# ---- WEEK1 created again over the old one, one pro game
e2e_begin_day_creation week1
e2e_reply "write a new file over the old (Y/n)?" y
e2e_reply "PARTICIPANTS Listed in the Player Data Base (Y/n)?" y
e2e_reply "Is this a (C)ollege or (P)rofessional game?" p
e2e_wait_for "Team 1"
e2e_answer "Name of the Desired Team" "bea"
e2e_answer "Please Select the Team by Number:" 1
e2e_wait_for "Team 2"
e2e_answer "Name of the Desired Team" "lio"
e2e_answer "Please Select the Team by Number:" 1
e2e_answer "The FAVORITE is:" 1
e2e_answer "Please Input the POINT SPREAD" 3
e2e_reply "Is This Correct (Y/n)?" y
e2e_wait_for "Input Another (Y/n)?"

# ---- the last answer starts the writing: killed as soon as its temporary shows
pid=$(e2e_tolvar_pid)
e2e_send n
temporary=""
until=$((SECONDS + 20))
while [[ -z $temporary ]]; do
  for path in "$E2E_DATA"/.tolvar-WEEK1.FB-*; do [[ -e $path ]] && temporary=$path; done
  [[ -n $temporary ]] && break
  ((SECONDS >= until)) && e2e_fail "no temporary of WEEK1.FB appeared"
  kill -0 "$pid" 2>/dev/null || e2e_fail "the run ended before its temporary could be seen"
  sleep 0.005
done
kill -KILL "$pid" || e2e_fail "cannot kill the run"
e2e_expect_exit 137 10
[[ -f $temporary ]] || e2e_fail "the killed run left no temporary: it finished first"
e2e_log "the killed run left $(basename -- "$temporary") of $(stat -c %s "$temporary") bytes"
[[ $(snapshot) == "$before" ]] || e2e_fail "the killed run changed a pool file"

# ---- the next run starts, and the temporary goes
# (a killed run cannot give the terminal back: its modes are set right and
# its screen cleared, with line feeds, as Enter is not a line end in raw mode)
e2e_type "stty sane; clear"
e2e_send C-j
e2e_wait_prompt 10
e2e_run_tolvar
e2e_reach_main_menu
[[ -e $temporary ]] && e2e_fail "the temporary of the dead run is still there"
[[ $(snapshot) == "$before" ]] || e2e_fail "start-up changed a pool file"
leftover=$(cd "$E2E_DATA" && ls -A | grep -v -x -e players.fb -e WEEK1.FB -e LPT1 -e .tolvar.lock)
[[ -z $leftover ]] || e2e_fail "files left in the folder: $leftover"
e2e_send F10
e2e_expect_exit 0 10
e2e_pass "a run killed in a large day creation left the old files; the next run removed its temporary"
