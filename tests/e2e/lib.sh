# End-to-end test library: runs the real tolvar binary in a real terminal
# (a private tmux server), types into it and reads the screen back.
#
# A test script sources this file, calls e2e_setup with the binary's path
# and then drives the program. Every wait is bounded; a test fails (never
# skips) when tmux is missing or the terminal cannot be started.
#
# The shell in the terminal is sh (dash on Debian), which has no line
# editor of its own, so what it echoes comes from the terminal's modes.

set -u

E2E_LIB_DIR=$(cd "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
E2E_TOLVAR=""      # absolute path of the binary under test
E2E_DIR=""         # temporary directory of this test
E2E_DATA=""        # the program's data directory (its working directory)
E2E_OUT=""         # files the wrapper writes: pid, rc, stty.before, stty.after
E2E_SOCKET=""      # name of the private tmux server now in use
E2E_SOCKETS=()     # every server started, for the clean-up
E2E_SOCKET_BASE=""
E2E_TARGET="e2e"   # the tmux session
E2E_PROMPT='e2e$ '
E2E_PROMPT_SHOWN='e2e$'   # as capture-pane shows it, trailing blank trimmed
E2E_DEADLINE=0     # SECONDS value by which the whole test must be over
E2E_RUNS=0

# Everything the test does in the terminal is in UTF-8.
export LANG=C.UTF-8
export LC_ALL=C.UTF-8

e2e_log() { printf '%s\n' "$*" >&2; }

# Prints the screen with row numbers.
e2e_dump() {
  [[ -n $E2E_SOCKET ]] || return 0
  local screen
  screen=$(e2e_tmux capture-pane -p -t "$E2E_TARGET" 2>/dev/null) || return 0
  e2e_log "---- screen ----"
  local n=0 line
  while IFS= read -r line || [[ -n $line ]]; do
    n=$((n + 1))
    printf '%2d|%s\n' "$n" "$line" >&2
  done <<<"$screen"
  e2e_log "----------------"
}

e2e_fail() {
  e2e_log "FAIL: $*"
  e2e_dump
  exit 1
}

e2e_pass() {
  e2e_log "PASS: $*"
}

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

# Stops a tmux server and removes its socket, which tmux leaves behind.
e2e_stop_server() {
  local path
  path=$(tmux -L "$1" display-message -p '#{socket_path}' 2>/dev/null) || path=""
  tmux -L "$1" kill-server >/dev/null 2>&1 || true
  [[ -n $path && -S $path ]] && rm -f -- "$path"
  return 0
}

# True (after printing them) when a sanitized program wrote reports.
e2e_sanitizer_reports() {
  [[ -n $E2E_DIR && -d $E2E_DIR ]] || return 1
  local report found=1
  for report in "$E2E_DIR"/sanitizer.*; do
    [[ -f $report ]] || continue
    e2e_log "FAIL: the program wrote a sanitizer report ($(basename -- "$report")):"
    cat -- "$report" >&2
    found=0
  done
  return $found
}

# The EXIT trap: stops the terminals, fails the test when the program wrote
# a sanitizer report, and removes the test's directory.
e2e_cleanup() {
  local socket failed=0
  for socket in "${E2E_SOCKETS[@]}"; do e2e_stop_server "$socket"; done
  e2e_sanitizer_reports && failed=1
  if [[ -n $E2E_DIR && -d $E2E_DIR ]]; then
    rm -rf -- "$E2E_DIR"
  fi
  ((failed)) && exit 1
  return 0
}

# e2e_setup BINARY [SECONDS]: checks the tools, makes the temporary
# directories and sets the time limit of the whole test (default 60 s).
e2e_setup() {
  local binary=${1:-}
  local limit=${2:-60}
  command -v tmux >/dev/null 2>&1 || e2e_fail "tmux is not installed (Debian package tmux)"
  [[ -n $binary ]] || e2e_fail "usage: $0 path/to/tolvar"
  [[ -x $binary ]] || e2e_fail "not an executable: $binary"
  E2E_TOLVAR=$(cd "$(dirname -- "$binary")" && pwd)/$(basename -- "$binary")
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tolvar-e2e.XXXXXX") || e2e_fail "cannot make a temporary directory"
  E2E_DATA=$E2E_DIR/data
  E2E_OUT=$E2E_DIR/out
  mkdir -p "$E2E_DATA" "$E2E_OUT" "$E2E_DIR/bin" || e2e_fail "cannot make directories in $E2E_DIR"
  E2E_SOCKET_BASE="tolvar-e2e-$$-$RANDOM"
  E2E_DEADLINE=$((SECONDS + limit))
  trap e2e_cleanup EXIT
  # The record builders the tests share (pool_records.py, next to this file).
  export PYTHONPATH=$E2E_LIB_DIR${PYTHONPATH:+:$PYTHONPATH}
  trap 'e2e_fail "interrupted"' INT TERM HUP
  e2e_write_wrapper
}

# The command typed in the terminal is `tolvar`: a wrapper that notes the
# program's pid, the terminal modes before and after the run, and the exit
# code, and hands its arguments on. e2e_write_wrapper NAME OUTDIR writes
# another such command, for a second run beside the first (OUTDIR takes the
# place of E2E_OUT). The sanitizer options the test was started with reach
# the program (the terminal's shell starts with a clean environment), and a
# sanitized build writes its reports to files in the test's directory that
# the clean-up looks at: on the terminal they would be lost. A plain build
# ignores the variables.
e2e_write_wrapper() {
  local E2E_OUT=${2:-$E2E_OUT}
  mkdir -p "$E2E_OUT" || e2e_fail "cannot make $E2E_OUT"
  local log="log_path=$E2E_DIR/sanitizer"
  local asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$log" ubsan="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}$log"
  local lsan="${LSAN_OPTIONS:-}"
  cat >"$E2E_DIR/bin/${1:-tolvar}" <<EOF
#!/bin/sh
# A Ctrl-C or Ctrl-\ meant for the program must not end this script
# before it notes the exit code; no core files in the data directory.
trap : INT QUIT
ulimit -c 0
export ASAN_OPTIONS='$asan' UBSAN_OPTIONS='$ubsan' LSAN_OPTIONS='$lsan'
rm -f "$E2E_OUT/pid" "$E2E_OUT/rc" "$E2E_OUT/stty.before" "$E2E_OUT/stty.after"
stty -a >"$E2E_OUT/stty.before"
sh -c 'echo \$\$ >"\$1.tmp" && mv "\$1.tmp" "\$1" && shift && exec "\$@"' sh "$E2E_OUT/pid" "$E2E_TOLVAR" "\$@"
rc=\$?
stty -a >"$E2E_OUT/stty.after"
echo \$rc >"$E2E_OUT/rc.tmp" && mv "$E2E_OUT/rc.tmp" "$E2E_OUT/rc"
EOF
  chmod +x "$E2E_DIR/bin/${1:-tolvar}"
}

# Seconds left before the whole test's limit, at most $1.
e2e_bound() {
  local want=$1
  local left=$((E2E_DEADLINE - SECONDS))
  ((left < 1)) && e2e_fail "the test ran over its time limit"
  ((want < left)) && echo "$want" || echo "$left"
}

# The shell of a terminal, in a clean environment: only what a login on
# this terminal would have.
e2e_shell_command() {
  printf "%s" "env -i HOME='$E2E_DIR' PATH='$E2E_DIR/bin:/usr/bin:/bin' LANG=C.UTF-8 LC_ALL=C.UTF-8"
  printf "%s" " TERM='$1' PS1='$E2E_PROMPT' sh -i"
}

# e2e_second_terminal NAME [TERM]: a second 80 x 25 terminal (a tmux window
# of the session) with its shell in the data directory, for a second run
# beside the first. E2E_TARGET names the terminal the other helpers use:
# "e2e:NAME" for this one, "e2e:0" for the first.
e2e_second_terminal() {
  local term=${2:-tmux-256color}
  e2e_tmux new-window -d -t e2e -n "$1" -c "$E2E_DATA" "$(e2e_shell_command "$term")" ||
    e2e_fail "tmux could not open the window $1"
  local first=$E2E_TARGET
  E2E_TARGET="e2e:$1"
  e2e_wait_prompt 10
  E2E_TARGET=$first
}

# e2e_start_terminal [TERM]: starts the private tmux server with an 80 x 25
# terminal of the given type (default tmux-256color) running sh in the
# data directory, and waits for its prompt.
e2e_start_terminal() {
  local term=${1:-tmux-256color}
  infocmp "$term" >/dev/null 2>&1 ||
    e2e_fail "no terminfo entry for $term (Debian package ncurses-base or ncurses-term)"
  # A new server for every terminal: a server just killed may still hold
  # its socket for a moment.
  if [[ -n $E2E_SOCKET ]]; then e2e_stop_server "$E2E_SOCKET"; fi
  E2E_SOCKET="$E2E_SOCKET_BASE-${#E2E_SOCKETS[@]}"
  E2E_SOCKETS+=("$E2E_SOCKET")
  cat >"$E2E_DIR/tmux.conf" <<EOF
set -g status off
set -g default-terminal "$term"
set -g remain-on-exit on
set -g history-limit 2000
EOF
  E2E_TARGET="e2e"
  e2e_tmux -f "$E2E_DIR/tmux.conf" new-session -d -s "$E2E_TARGET" -x 80 -y 25 -c "$E2E_DATA" \
    "$(e2e_shell_command "$term")" || e2e_fail "tmux could not start a session"
  e2e_tmux has-session -t "$E2E_TARGET" 2>/dev/null || e2e_fail "the tmux session is not there"
  local size
  size=$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{pane_width}x#{pane_height}') ||
    e2e_fail "cannot ask tmux for the pane size"
  [[ $size == 80x25 ]] || e2e_fail "the terminal is $size, not 80x25"
  e2e_wait_prompt 10
}

# The screen as text, one line per row (trailing blanks removed by tmux).
# (These two print nothing but the screen, for use in $(...); the callers
# check that they worked.)
e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET" 2>/dev/null; }

# The screen with its colours as SGR escape sequences.
e2e_screen_colors() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET" 2>/dev/null; }

# e2e_capture VAR [-e]: the screen (with colours for -e) into VAR; fails the
# test when the terminal cannot be read.
e2e_capture() {
  local -n into=$1
  if [[ ${2:-} == -e ]]; then
    into=$(e2e_screen_colors) || e2e_fail "capture-pane -e failed (is the terminal gone?)"
  else
    into=$(e2e_screen) || e2e_fail "capture-pane failed (is the terminal gone?)"
  fi
}

# Row N (1..25) of a captured screen given on stdin.
e2e_row_of() { sed -n "${1}p"; }

e2e_send() { e2e_tmux send-keys -t "$E2E_TARGET" "$@" || e2e_fail "send-keys $* failed"; }
# Types text literally (no key names).
e2e_type() { e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1" || e2e_fail "send-keys -l failed"; }

# e2e_wait_for TEXT [SECONDS]: polls until TEXT is on the screen.
e2e_wait_for() {
  local text=$1 limit screen
  limit=$(e2e_bound "${2:-10}") || exit 1
  local until=$((SECONDS + limit))
  while :; do
    e2e_capture screen
    grep -qF -- "$text" <<<"$screen" && return 0
    ((SECONDS >= until)) && e2e_fail "\"$text\" did not show within ${limit}s"
    sleep 0.1
  done
}

# e2e_wait_prompt [SECONDS]: polls until the shell waits for a command: the
# last line of text on the screen is its bare prompt.
e2e_last_line() { sed -e '/^$/d' | tail -n 1; }
e2e_wait_prompt() {
  local limit screen
  limit=$(e2e_bound "${1:-10}") || exit 1
  local until=$((SECONDS + limit))
  while :; do
    e2e_capture screen
    [[ $(e2e_last_line <<<"$screen") == "$E2E_PROMPT_SHOWN" ]] && return 0
    ((SECONDS >= until)) && e2e_fail "the shell prompt did not come back within ${limit}s"
    sleep 0.1
  done
}

# e2e_wait_gone TEXT [SECONDS]: polls until TEXT has left the screen.
e2e_wait_gone() {
  local text=$1 limit screen
  limit=$(e2e_bound "${2:-10}") || exit 1
  local until=$((SECONDS + limit))
  while :; do
    e2e_capture screen
    grep -qF -- "$text" <<<"$screen" || return 0
    ((SECONDS >= until)) && e2e_fail "\"$text\" stayed on the screen for ${limit}s"
    sleep 0.1
  done
}

# e2e_answer PROMPT TEXT: types a line into the prompt that shows PROMPT.
e2e_answer() {
  e2e_wait_for "$1" 10
  e2e_type "$2"
  e2e_send Enter
}

# e2e_reply QUESTION KEY: presses KEY at the question that shows QUESTION
# and waits until the question is gone.
e2e_reply() {
  e2e_wait_for "$1" 10
  e2e_send "$2"
  e2e_wait_gone "$1" 10
}

# e2e_begin_day_creation DATE: from the main menu, game day creation (G,
# F1) for the date name DATE, past the page that waits for a key.
e2e_begin_day_creation() {
  e2e_send g
  e2e_wait_for "TOLVAR GAME CREATION SCREEN"
  e2e_send F1
  e2e_answer "Please Input the Correct Date/File Name" "$1"
  e2e_wait_for "Hit Any Key to Continue"
  e2e_send x
}

# e2e_wait_change BEFORE [SECONDS]: polls until the screen differs from
# BEFORE and then holds still for a moment; status 1 when it did not change.
e2e_wait_change() {
  local before=$1 limit now last
  limit=$(e2e_bound "${2:-3}") || exit 1
  local until=$((SECONDS + limit))
  while :; do
    e2e_capture now
    [[ $now != "$before" ]] && break
    ((SECONDS >= until)) && return 1
    sleep 0.05
  done
  # Drawing takes a moment; wait until two looks agree.
  last=""
  local settle=$((SECONDS + 2))
  while [[ $now != "$last" ]] && ((SECONDS < settle)); do
    last=$now
    sleep 0.1
    e2e_capture now
  done
  return 0
}

# e2e_wait_file PATH [SECONDS]: polls until the file exists and is not empty.
e2e_wait_file() {
  local path=$1 limit
  limit=$(e2e_bound "${2:-10}") || exit 1
  local until=$((SECONDS + limit))
  while [[ ! -s $path ]]; do
    ((SECONDS >= until)) && e2e_fail "$(basename -- "$path") was not written within ${limit}s"
    sleep 0.1
  done
}

# e2e_run_tolvar [COMMAND]: starts the program the way a person does, by
# typing its name (or COMMAND, which runs `tolvar`) at the prompt. Waits
# until it runs and has taken over the screen.
e2e_run_tolvar() {
  local command=${1:-tolvar}
  E2E_RUNS=$((E2E_RUNS + 1))
  rm -f "$E2E_OUT/pid" "$E2E_OUT/rc"
  local before
  e2e_capture before
  e2e_type "$command"
  e2e_send Enter
  e2e_wait_file "$E2E_OUT/pid" 10
  e2e_wait_change "$before" 10 || e2e_fail "the program did not draw anything"
}

e2e_tolvar_pid() { cat "$E2E_OUT/pid"; }

# e2e_wait_exit [SECONDS]: waits for the program to end; its exit code goes
# to E2E_RC.
E2E_RC=""
e2e_wait_exit() {
  e2e_wait_file "$E2E_OUT/rc" "${1:-10}"
  E2E_RC=$(cat "$E2E_OUT/rc")
}

# e2e_expect_exit CODE [SECONDS]
e2e_expect_exit() {
  e2e_wait_exit "${2:-10}"
  [[ $E2E_RC == "$1" ]] || e2e_fail "the program ended with exit code $E2E_RC, expected $1"
}

# e2e_reach_main_menu: presses Space through the start-up pages until the
# main menu shows, at most 8 times. Sets E2E_SAW_FRAME to 1 when a screen on
# the way had the double-line frame of the framed page.
E2E_SAW_FRAME=0
e2e_reach_main_menu() {
  local presses=0 screen
  E2E_SAW_FRAME=0
  while :; do
    e2e_capture screen
    if e2e_is_framed_page "$screen"; then E2E_SAW_FRAME=1; fi
    if grep -qF "(D)irections" <<<"$screen" && grep -qF "F10:Exit TOLVAR" <<<"$screen"; then
      return 0
    fi
    ((presses >= 8)) && e2e_fail "no main menu after $presses key presses"
    e2e_send Space
    presses=$((presses + 1))
    e2e_wait_change "$screen" 3 || true
  done
}

# True when the screen text holds the framed page's double-line frame: its
# corners, sides and the junctions of row 5.
e2e_is_framed_page() {
  local screen=$1 first fifth last
  first=$(e2e_row_of 1 <<<"$screen")
  fifth=$(e2e_row_of 5 <<<"$screen")
  last=$(e2e_row_of 24 <<<"$screen")
  local bar
  bar=$(printf '═%.0s' {1..78})
  [[ $first == "╔${bar}╗" && $fifth == "╠${bar}╣" && $last == "╚${bar}╝" ]] || return 1
  local row line
  for row in 2 3 4 6 12 23; do
    line=$(e2e_row_of "$row" <<<"$screen")
    [[ ${line:0:1} == "║" && ${line:79:1} == "║" && ${#line} -eq 80 ]] || return 1
  done
  return 0
}

# The exit page's box of asterisks, as the program leaves it in the shell.
E2E_EXIT_STARS=$(printf '*%.0s' {1..39})
E2E_EXIT_PAGE=(
  "                   $E2E_EXIT_STARS"
  "                   *                                     *"
  "                   *    Thanks for Using this Product    *"
  "                   *                                     *"
  "                   *      from VASKORN ENTERPRISES       *"
  "                   *                                     *"
  "                   $E2E_EXIT_STARS"
)

# e2e_exit_page_row SCREEN: the 1-based row where the exit page's box starts;
# fails when it is not on the screen.
e2e_exit_page_row() {
  local -a rows
  mapfile -t rows <<<"$1"
  local r
  for ((r = 0; r < ${#rows[@]}; r++)); do
    [[ ${rows[r]} == "${E2E_EXIT_PAGE[0]}" ]] && { echo $((r + 1)); return 0; }
  done
  e2e_fail "the exit page's box of asterisks is not on the screen"
}

# e2e_expect_exit_page_at SCREEN FIRSTROW: the exit page's box from that row.
e2e_expect_exit_page_at() {
  local -a rows
  mapfile -t rows <<<"$1"
  local k
  for k in 0 1 2 3 4 5 6; do
    [[ ${rows[$2 - 1 + k]:-} == "${E2E_EXIT_PAGE[k]}" ]] ||
      e2e_fail "row $(($2 + k)): expected \"${E2E_EXIT_PAGE[k]}\", found \"${rows[$2 - 1 + k]:-}\""
  done
}

# e2e_text_at SCREEN COLUMN ROW LENGTH: the characters at a position
# (columns and rows from 1).
e2e_text_at() {
  local line
  line=$(e2e_row_of "$3" <<<"$1")
  printf '%s' "${line:$(($2 - 1)):$4}"
}

# e2e_expect_at SCREEN COLUMN ROW TEXT
e2e_expect_at() {
  local got
  got=$(e2e_text_at "$1" "$2" "$3" "${#4}")
  [[ $got == "$4" ]] || e2e_fail "row $3 column $2: expected \"$4\", found \"$got\""
}

# The SGR state while reading capture-pane -e output.
E2E_FG=39 E2E_BG=49 E2E_BOLD=0 E2E_BLINK=0 E2E_REVERSE=0

# Applies the parameters of one SGR sequence ("97;44", "" for reset).
e2e_apply_sgr() {
  local -a codes
  IFS=';:' read -r -a codes <<<"${1:-0}"
  ((${#codes[@]})) || codes=(0)
  local k=0 code value
  while ((k < ${#codes[@]})); do
    code=${codes[k]:-0}
    code=$((10#$code))
    case $code in
      0) E2E_FG=39 E2E_BG=49 E2E_BOLD=0 E2E_BLINK=0 E2E_REVERSE=0 ;;
      1) E2E_BOLD=1 ;;
      5) E2E_BLINK=1 ;;
      7) E2E_REVERSE=1 ;;
      22) E2E_BOLD=0 ;;
      25) E2E_BLINK=0 ;;
      27) E2E_REVERSE=0 ;;
      3[0-7] | 39 | 9[0-7]) E2E_FG=$code ;;
      4[0-7] | 49 | 10[0-7]) E2E_BG=$code ;;
      38 | 48)
        if [[ ${codes[k + 1]:-} == 5 ]]; then
          value="$code;5;${codes[k + 2]:-}"
          k=$((k + 2))
        else
          value="$code;2;${codes[k + 2]:-};${codes[k + 3]:-};${codes[k + 4]:-}"
          k=$((k + 4))
        fi
        if ((code == 38)); then E2E_FG=$value; else E2E_BG=$value; fi
        ;;
    esac
    k=$((k + 1))
  done
}

# e2e_style_at COLORSCREEN COLUMN ROW: the colours of one cell as the
# terminal shows them, from capture-pane -e output: "fg=F bg=B" with the
# SGR colour codes (39/49 for the terminal's defaults) and then " bold",
# " blink" or " reverse" as they apply. capture-pane sends a sequence only
# where the colours change, so the rows above count too.
e2e_style_at() {
  local want=$2 target=$3
  local -a rows
  mapfile -t rows <<<"$1"
  E2E_FG=39 E2E_BG=49 E2E_BOLD=0 E2E_BLINK=0 E2E_REVERSE=0
  local sgr=$'\e\\[([0-9;:]*)m' r rest
  for ((r = 0; r < target - 1 && r < ${#rows[@]}; r++)); do
    rest=${rows[r]}
    while [[ $rest =~ $sgr ]]; do
      e2e_apply_sgr "${BASH_REMATCH[1]}"
      rest=${rest#*"${BASH_REMATCH[0]}"}
    done
  done
  local line=${rows[target - 1]:-}
  local column=0 i=0 n=${#line}
  while ((i < n)); do
    if [[ ${line:i:1} == $'\e' && ${line:i+1:1} == "[" ]]; then
      local j=$((i + 2)) params=""
      while ((j < n)) && [[ ${line:j:1} != [A-Za-z] ]]; do
        params+=${line:j:1}
        j=$((j + 1))
      done
      [[ ${line:j:1} == m ]] && e2e_apply_sgr "$params"
      i=$((j + 1))
      continue
    fi
    column=$((column + 1))
    ((column == want)) && break
    i=$((i + 1))
  done
  # Past the end of the captured line the cells are trimmed blanks in the
  # colours last set.
  local style="fg=$E2E_FG bg=$E2E_BG"
  ((E2E_BOLD)) && style+=" bold"
  ((E2E_BLINK)) && style+=" blink"
  ((E2E_REVERSE)) && style+=" reverse"
  printf '%s' "$style"
}

# e2e_expect_style COLORSCREEN COLUMN ROW STYLE [WHAT]
e2e_expect_style() {
  local got
  got=$(e2e_style_at "$1" "$2" "$3")
  [[ $got == "$4" ]] || e2e_fail "${5:-cell} at column $2 row $3: expected \"$4\", found \"$got\""
}

# Checks that the terminal modes after the run are the ones before it.
e2e_expect_modes_restored() {
  e2e_wait_file "$E2E_OUT/stty.after" 5
  if ! diff -u "$E2E_OUT/stty.before" "$E2E_OUT/stty.after" >&2; then
    e2e_fail "the terminal modes differ after the run"
  fi
  local word
  for word in icanon echo isig icrnl opost onlcr; do
    grep -qE "(^| )$word( |$)" "$E2E_OUT/stty.after" || e2e_fail "terminal mode $word is off after the run"
  done
}

# Checks that the shell is usable again: its prompt is back, typed text
# echoes and a command runs; the cursor is visible and the normal screen is
# shown.
e2e_expect_shell_usable() {
  e2e_wait_prompt 10
  local flags
  flags=$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on} #{cursor_flag} #{keypad_flag}')
  [[ $flags == "0 1 0" ]] ||
    e2e_fail "after the run: alternate screen, cursor shown, keypad mode are \"$flags\", expected \"0 1 0\""
  local token="typed-$E2E_RUNS-$RANDOM"
  e2e_type "echo $token | tr a-z A-Z"
  e2e_wait_for "echo $token | tr a-z A-Z" 5
  e2e_send Enter
  local upper
  upper=$(tr a-z A-Z <<<"$token")
  e2e_wait_for "$upper" 5
}

# e2e_wait_at COLUMN ROW TEXT [SECONDS]: polls until TEXT stands at that
# position (columns and rows from 1).
e2e_wait_at() {
  local limit screen
  limit=$(e2e_bound "${4:-10}") || exit 1
  local until=$((SECONDS + limit))
  while :; do
    e2e_capture screen
    [[ $(e2e_text_at "$screen" "$1" "$2" "${#3}") == "$3" ]] && return 0
    ((SECONDS >= until)) && e2e_fail "\"$3\" did not show at column $1 row $2 within ${limit}s"
    sleep 0.1
  done
}

# e2e_wait_no_file PATH [SECONDS]: polls until the file is gone (an action
# that ends without changing the screen).
e2e_wait_no_file() {
  local path=$1 limit
  limit=$(e2e_bound "${2:-10}") || exit 1
  local until=$((SECONDS + limit))
  while [[ -e $path ]]; do
    ((SECONDS >= until)) && e2e_fail "$(basename -- "$path") was still there after ${limit}s"
    sleep 0.1
  done
}
