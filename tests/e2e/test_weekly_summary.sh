# The weekly summary in a real terminal: a pool folder with a participant
# file and a day file, the main menu's C, the W choice, the date, and the
# printout appended to the printer file LPT1, checked line by line.
#
# Usage: bash test_weekly_summary.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is needed to build the pool files"

# players.fb (116-byte records) and DEC20.FB (2023-byte records) of one
# college game, ALABAMA over AUBURN 21 to 14 with ALABAMA the favorite by
# 3.5: SMITH picked ALABAMA both ways, DOE picked AUBURN both ways.
python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the pool files"
import os, sys
from pool_records import blank, game, participant, sheet

folder = sys.argv[1]
played = dict(team1="ALABAMA", team2="AUBURN", kind="C", favorite=1, spread=3.5, score1=21, score2=14,
              scored=True, number=1)
with open(os.path.join(folder, "players.fb"), "wb") as f:
    f.write(participant("SMITH", "JOHN") + participant("DOE", "JANE"))
with open(os.path.join(folder, "DEC20.FB"), "wb") as f:
    f.write(blank([game(**played)]))
    f.write(sheet("SMITH", "JOHN", 0, [game(**played, winner=1, spread_pick=1)]))
    f.write(sheet("DOE", "JANE", 1, [game(**played, winner=2, spread_pick=2)]))
PY

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu

e2e_send C
e2e_wait_for "select either  (W)eekly  or  (Y)ear-to-date" 5
e2e_send W
e2e_wait_for "Please Input the Correct Date/File Name" 5
screen=""
e2e_capture screen
e2e_expect_at "$screen" 21 5 "WEEKLY CALCULATION of WINS and LOSSES"
e2e_type "dec20"
e2e_send Enter
e2e_wait_for "The printout was added to the file LPT1" 10
e2e_wait_for "in this folder." 5

# The printer file, line by line.
s() { printf '%*s' "$1" ''; }
stars="$(s 5)$(printf '*%.0s' {1..70})"
expected=(
  "" "" "" ""
  "$(s 65)Page: 1"
  "$(s 14)TOLVAR Football RESULTS SUMMARY for Week$(s 4)DEC20"
  "$stars"
  "     Name  LAST/$(s 6)C  O  L  L  E  G  E$(s 8)P R O F E S S I O N A L"
  "        FIRST$(s 8)SPREAD      ABSOLUTE$(s 9)SPREAD       ABSOLUTE$(s 4)Tot"
  "$(s 19)Hit   Miss$(s 3)Hit   Miss$(s 6)Hit   Miss$(s 4)Hit   Miss$(s 4)PC"
  "$stars"
  ""
  "$(s 11)SMITH/$(s 4)1$(s 6)0$(s 5)1$(s 6)0$(s 8)0$(s 6)0$(s 6)0$(s 6)0"
  "$(s 12)JOHN$(s 6)1.000$(s 8)1.000$(s 11)0.000$(s 9)0.000$(s 3)1.000"
  ""
  "$(s 13)DOE/$(s 4)0$(s 6)1$(s 5)0$(s 6)1$(s 8)0$(s 6)0$(s 6)0$(s 6)0"
  "$(s 12)JANE$(s 6)0.000$(s 8)0.000$(s 11)0.000$(s 9)0.000$(s 3)0.000"
  $'\f'
)
printer=$E2E_DATA/LPT1
[[ -f $printer ]] || e2e_fail "no printer file LPT1 in the pool folder"
[[ $(tail -c 2 "$printer" | od -An -tx1 | tr -d ' \n') == "0c0a" ]] ||
  e2e_fail "the printout does not end with a form feed and a line end"
mapfile -t printed <"$printer"
for k in "${!expected[@]}"; do
  [[ ${printed[k]-<missing>} == "${expected[k]}" ]] ||
    e2e_fail "LPT1 line $((k + 1)): expected \"${expected[k]}\", found \"${printed[k]-<missing>}\""
done
((${#printed[@]} == ${#expected[@]})) ||
  e2e_fail "LPT1 holds ${#printed[@]} lines, expected ${#expected[@]}"

# A key closes the box and the main menu is back; F10 ends the run.
e2e_send Space
e2e_wait_gone "The printout was added" 5
e2e_wait_for "(C)alculate How Individual Did" 5
e2e_send F10
e2e_expect_exit 0 10
e2e_expect_modes_restored
e2e_pass "weekly summary printed to LPT1"
