# Numbers under a decimal-comma locale in a real terminal: with
# LANG=de_DE.UTF-8 (built into this test's own folder), a spread typed as
# 3.5 on the game blank is stored as 3.5 and shown as 3.5.
#
# Usage: bash test_locale.sh path/to/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 60
command -v python3 >/dev/null 2>&1 || e2e_fail "python3 is not installed"
command -v localedef >/dev/null 2>&1 || e2e_fail "localedef is not installed (Debian package locales)"

mkdir -p "$E2E_DIR/locale"
localedef -i de_DE -f UTF-8 "$E2E_DIR/locale/de_DE.UTF-8" >/dev/null 2>&1 ||
  [[ -f $E2E_DIR/locale/de_DE.UTF-8/LC_NUMERIC ]] || e2e_fail "localedef could not build de_DE.UTF-8"
env LOCPATH="$E2E_DIR/locale" LC_ALL=de_DE.UTF-8 /usr/bin/printf '%.1f' 3.5 2>/dev/null | grep -qF '3,5' ||
  e2e_fail "the built locale does not write a decimal comma"

python3 - "$E2E_DATA" <<'PY' || e2e_fail "cannot build the day file"
import sys
from pool_records import blank, game
with open(f"{sys.argv[1]}/WEEK1.FB", "wb") as f:
    f.write(blank([game("BEARS", "LIONS", "P", 1, 7, number=1)]))
PY

wait_blank_game() {
  local until=$((SECONDS + 10)) screen
  while :; do
    e2e_capture screen
    [[ $(e2e_text_at "$screen" 31 3 9) == B_L_A_N_K ]] && ! grep -qF "(Y/n)?" <<<"$screen" && return 0
    ((SECONDS >= until)) && e2e_fail "the game blank did not show"
    sleep 0.1
  done
}

e2e_start_terminal tmux-256color
e2e_run_tolvar "env -u LC_ALL LOCPATH='$E2E_DIR/locale' LANG=de_DE.UTF-8 tolvar"
e2e_reach_main_menu
e2e_send r
e2e_wait_for "Section for Reviewing Picks"
e2e_send b
e2e_answer "Please Input the Correct Date/File Name" "week1"
wait_blank_game
e2e_send F5
e2e_reply "Change the SCORES (Y/n)?" n
e2e_reply "Change the SPREAD (Y/n)?" y
e2e_answer "The FAVORITE is:" 1
e2e_answer "Please Input the POINT SPREAD" 3.5
e2e_wait_for "Is This CORRECT (Y/n)?"
e2e_capture screen
grep -qF "Spread: 3.5" <<<"$screen" || e2e_fail "the spread is not shown as 3.5: $(grep -F Spread <<<"$screen")"
e2e_reply "Is This CORRECT (Y/n)?" y
wait_blank_game
e2e_send F10
e2e_wait_for "Section for Reviewing Picks"
e2e_send F10
e2e_wait_for "(D)irections"
e2e_send F10
e2e_expect_exit 0 10

# The spread of game 1 is the 6-byte real 3.5: 82 00 00 00 00 60.
spread=$(od -An -tx1 -j $((43 + 52 + 24)) -N 6 "$E2E_DATA/WEEK1.FB" | tr -s ' ' | sed 's/^ //')
[[ $spread == "82 00 00 00 00 60" ]] || e2e_fail "the stored spread is \"$spread\", not 3.5 (82 00 00 00 00 60)"
e2e_pass "a spread of 3.5 typed under de_DE.UTF-8 is stored and shown as 3.5"
