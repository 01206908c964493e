# Files of the pool that are not files: a named pipe called LPT1 no longer
# holds the program at a blank screen (it is refused in the printer file's
# problem box, and the run goes on), and folders called players.fb or
# WEEK1.FB are reported as folders, not as missing files.
#
# Usage: bash test_odd_files.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 60

mkfifo "$E2E_DATA/LPT1" || e2e_fail "cannot make a named pipe"
mkdir "$E2E_DATA/players.fb" "$E2E_DATA/WEEK1.FB" || e2e_fail "cannot make the folders"

e2e_start_terminal tmux-256color
e2e_type tolvar
e2e_send Enter
e2e_wait_for "The printer file could not be opened:" 5
e2e_wait_for "LPT1 is a named pipe, not a file or a printer"
e2e_wait_for "Printouts will be tried again when they are made."
e2e_send Space
e2e_reach_main_menu

# ---- the participant file is a folder
e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION"
e2e_send c
e2e_answer "Input the LAST/CODE Name of the Individual" "smi"
e2e_wait_for "P  R  O  B  L  E  M"
e2e_wait_for "players.fb is a folder, not a file"
e2e_capture screen
grep -qF "No such file" <<<"$screen" && e2e_fail "the folder players.fb is reported as missing"
e2e_send Space
e2e_wait_gone "P  R  O  B  L  E  M"
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR"

# ---- the day file is a folder
e2e_send r
e2e_wait_for "Section for Reviewing Picks"
e2e_send a
e2e_answer "Please Input the Correct Date/File Name" "week1"
e2e_wait_for "WEEK1.FB is a folder, not a file"
e2e_capture screen
grep -qF "does not exist" <<<"$screen" && e2e_fail "the folder WEEK1.FB is reported as missing"
e2e_send Space
e2e_wait_gone "WEEK1.FB is a folder, not a file"
e2e_wait_for "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
[[ -p $E2E_DATA/LPT1 && -d $E2E_DATA/players.fb && -d $E2E_DATA/WEEK1.FB ]] || e2e_fail "the odd files were changed"
e2e_pass "a named pipe as LPT1 is refused at start-up; folders named as pool files are reported as folders"
