# Each screen update goes to the terminal whole, in one write: the first
# page, the game display screen, and one Down arrow on it (which sends only
# what changed, a small part of the full screen). The program runs under
# strace, which notes every read of a key and every write to the terminal.
# (An update larger than the output buffer of ncurses, about (rows + 2) x
# (columns + 6) bytes, still goes out in pieces of that size: a full
# repaint where the terminal cannot clear in colour, as under
# TERM=tmux-256color, comes near it. These screens under xterm-256color
# are well below.)
#
# Usage: bash test_terminal_writes.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

# Where the machine does not let a process trace another (a container
# without ptrace), there is nothing to count: the test says so and is
# counted as skipped.
if command -v strace >/dev/null 2>&1 && ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace cannot trace a process on this machine"
  exit 77
fi

e2e_setup "${1:-}" 60
command -v strace >/dev/null 2>&1 || e2e_fail "strace is not installed (Debian package strace)"
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is needed to build the day file"

python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the day file"
import os, sys
from pool_records import blank, game, sheet

games = [game("BEARS", "LIONS", "P", 1, 7, number=1), game("JETS", "GIANTS", "P", 0, 0, number=2)]
with open(os.path.join(sys.argv[1], "OCT21.FB"), "wb") as f:
    f.write(blank(games) + sheet("ADAMS", "ANN", 0, games))
PY

log=$E2E_DIR/strace.log
traced=$E2E_DIR/tolvar-traced
cat >"$traced" <<TRACED || e2e_fail "cannot write $traced"
#!/bin/sh
# A sanitized build cannot look for leaks under ptrace; its other checks stay.
export ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0"
exec strace -f -qq -e trace=read,write -e signal=none -s 4096 -o "$log" "$E2E_TOLVAR"
TRACED
chmod +x "$traced"
E2E_TOLVAR=$traced
e2e_write_wrapper

e2e_start_terminal xterm-256color
e2e_run_tolvar
e2e_wait_for "Please Hit Any Key to Continue with TOLVAR" 10
e2e_reach_main_menu
e2e_send r
e2e_wait_for "Section for Reviewing Picks" 5
e2e_send a
e2e_wait_for "Please Input the Correct Date/File Name" 5
e2e_type oct21
e2e_send Enter
e2e_wait_for "The TOLVAR Football Game Display Screen" 10
sleep 0.5
e2e_capture before
lines_before=$(wc -l <"$log")
e2e_send Down
e2e_wait_change "$before" 5 || e2e_fail "Down did not change the game display"
e2e_wait_for "Type of Game: Pro" 5
sleep 0.5
lines_after=$(wc -l <"$log")
e2e_send F10
e2e_wait_for "Section for Reviewing Picks" 5
e2e_send F10
e2e_wait_for "F10:Exit TOLVAR" 5
e2e_send F10
e2e_expect_exit 0 10

# The writes to the terminal (standard output) in the log: line number,
# bytes, text.
python3 - "$log" "$lines_before" "$lines_after" <<'PY' || e2e_fail "the writes to the terminal are not as they should be"
import re, sys

log, before, after = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
writes = []
for number, line in enumerate(open(log, encoding="utf-8", errors="replace"), 1):
    m = re.match(r'^\d+\s+write\(1, "(.*)"(\.\.\.)?, \d+\)\s+= (\d+)$', line.rstrip("\n"))
    if m:
        writes.append((number, int(m.group(3)), m.group(1)))
if not writes:
    sys.exit("no writes to the terminal in the log")

def one_write_holding(what, *texts):
    holding = [w for w in writes if texts[0] in w[2]]
    if len(holding) != 1:
        sys.exit(f"{what}: {len(holding)} writes hold \"{texts[0]}\", expected 1")
    for text in texts[1:]:
        if text not in holding[0][2]:
            sys.exit(f"{what}: \"{text}\" went out in another write than \"{texts[0]}\"")
    return holding[0]

first = one_write_holding("first page", "Please Hit Any Key to Continue with TOLVAR", "release 1.1", "TOLVAR")
display = one_write_holding("game display", "The TOLVAR Football Game Display Screen", "Last Name:", "ADAMS",
                            "BEARS", "F10:EXIT")
down = [w for w in writes if before < w[0] <= after]
print(f"first page: 1 write of {first[1]} bytes; game display: 1 write of {display[1]} bytes; "
      f"Down: {len(down)} write(s) of {sum(w[1] for w in down)} bytes", file=sys.stderr)
if len(down) != 1:
    sys.exit(f"one Down arrow went out in {len(down)} writes")
if down[0][1] * 5 > display[1]:
    sys.exit(f"one Down arrow sent {down[0][1]} bytes, more than a fifth of the whole screen ({display[1]})")
PY
e2e_pass "one write per screen update"
