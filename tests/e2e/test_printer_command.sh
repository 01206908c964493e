# TOLVAR_PRINTER in a real terminal, with small scripts on PATH standing in
# for lp: one records its arguments and input, and the year-to-date
# printout goes to it whole and not to LPT1; one fails, and the printout is
# appended to LPT1 and the box says both.
#
# Usage: bash test_printer_command.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 60
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"

python3 -c '
import sys
from pool_records import participant
open(sys.argv[1] + "/players.fb", "wb").write(participant("SMITH", "BOB") + participant("JONES", "ANN"))
' "$E2E_DATA" || e2e_fail "cannot write players.fb"

cat >"$E2E_DIR/bin/record-lp" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$E2E_DIR/lp.args"
cat >"$E2E_DIR/lp.input"
echo "request id is office-1 (1 file(s))"
EOF
cat >"$E2E_DIR/bin/failing-lp" <<'EOF'
#!/bin/sh
cat >/dev/null
echo "lp: The printer or class does not exist." >&2
exit 1
EOF
chmod +x "$E2E_DIR/bin/record-lp" "$E2E_DIR/bin/failing-lp"

# print_year_to_date BOXTEXT: C, Y, and the box that tells where it went.
print_year_to_date() {
  e2e_send c
  e2e_wait_for "select either  (W)eekly  or  (Y)ear-to-date"
  e2e_send y
  e2e_wait_for "$1" 10
}

e2e_start_terminal tmux-256color

# ---- the command takes the printout
e2e_run_tolvar "TOLVAR_PRINTER='record-lp  -d office' tolvar"
e2e_reach_main_menu
print_year_to_date "The printout was sent to the printer with"
e2e_wait_for "record-lp -d office."
e2e_capture screen
grep -qF "request id" <<<"$screen" && e2e_fail "the command's own output reached the screen"
e2e_send Space
e2e_wait_for "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
[[ $(cat "$E2E_DIR/lp.args") == $'-d\noffice' ]] || e2e_fail "the command got the arguments: $(cat "$E2E_DIR/lp.args")"
grep -qF "TOLVAR Football RESULTS SUMMARY Year-To-Date" "$E2E_DIR/lp.input" ||
  e2e_fail "the command did not get the year-to-date printout"
grep -q "SMITH/" "$E2E_DIR/lp.input" && grep -q "JONES/" "$E2E_DIR/lp.input" ||
  e2e_fail "the printout the command got lacks a participant's block"
[[ $(tail -c 2 "$E2E_DIR/lp.input" | od -An -c | tr -d ' ') == '\f\n' ]] ||
  e2e_fail "the printout the command got does not end with its form feed"
[[ ! -s $E2E_DATA/LPT1 ]] || e2e_fail "the printout sent to the command is in LPT1 as well"

# ---- the command fails: LPT1 takes the printout
e2e_wait_prompt 10
e2e_run_tolvar "TOLVAR_PRINTER='failing-lp -d office' tolvar"
e2e_reach_main_menu
print_year_to_date "Printing with failing-lp -d office failed:"
e2e_wait_for "failing-lp ended with status 1"
e2e_wait_for "lp: The printer or class does not exist."
e2e_wait_for "It was added to the file LPT1 in this folder instead."
e2e_send Space
e2e_wait_for "F10:Exit TOLVAR"
e2e_send F10
e2e_expect_exit 0 10
cmp -s "$E2E_DATA/LPT1" "$E2E_DIR/lp.input" || e2e_fail "LPT1 does not hold the same printout the command got before"
e2e_pass "printouts piped to TOLVAR_PRINTER, and to LPT1 when the command fails"
