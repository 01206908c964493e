# A write past the file-size limit (ulimit -f 0, as on a full quota) is a
# failed write like any other: saving a participant shows the failure box
# naming the file and the reason
# and the program goes on, instead of being ended by SIGXFSZ (status 153).
#
# Usage: bash test_file_size_limit.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60

# The limit is set for the program alone: the wrapper that notes its exit
# status and terminal modes must still write its files.
limited=$E2E_DIR/tolvar-limited
cat >"$limited" <<LIMITED || e2e_fail "cannot write $limited"
#!/bin/sh
ulimit -f 0 || exit 99
exec "$E2E_TOLVAR"
LIMITED
chmod +x "$limited"
E2E_TOLVAR=$limited
e2e_write_wrapper

e2e_start_terminal tmux-256color
e2e_run_tolvar
e2e_reach_main_menu

e2e_send p
e2e_wait_for "INDIVIDUAL PLAYER SECTION" 5
e2e_send i
e2e_wait_for "Input LAST or CODE Name of Individual:" 5
e2e_type smith
e2e_send Enter
e2e_wait_for "Input FIRST Name of Individual (if any):" 5
e2e_type john
e2e_send Enter
e2e_wait_for "Input EXTRA INFORMATION (if any):" 5
e2e_send Enter
sleep 0.3
e2e_send Enter
e2e_wait_for "Is this Information CORRECT (Y/n)?" 5
e2e_send y
sleep 0.5
[[ -e $E2E_OUT/rc ]] && e2e_fail "the program ended with status $(cat "$E2E_OUT/rc") when the write failed"
e2e_wait_for "P  R  O  B  L  E  M" 5
e2e_wait_for "players.fb: File too large" 5
size=$(stat -c %s "$E2E_DATA/players.fb" 2>/dev/null || echo none)
[[ $size == 0 || $size == none ]] || e2e_fail "players.fb holds $size bytes under a limit of 0"

# The program goes on: past the box, back in the section's menu.
e2e_send Space
e2e_wait_gone "P  R  O  B  L  E  M" 5
e2e_wait_for "INDIVIDUAL PLAYER SECTION" 5
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR" 5
e2e_send F10
e2e_expect_exit 0 10
e2e_expect_modes_restored
e2e_expect_shell_usable
e2e_pass "a write past the file-size limit shows the failure box"
