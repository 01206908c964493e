# Keys as a person types them in a real terminal: lower-case menu letters,
# cursor and Insert keys taken by their scan codes, Escape followed too late
# by a digit (no function key), a pop-up's double-line frame, and Escape
# then 0 as F10.
#
# Usage: bash test_keys.sh path/to/tolvar
here=${BASH_SOURCE[0]%/*}
[[ $here == "${BASH_SOURCE[0]}" ]] && here=.
source "$here/lib.sh" || { echo "FAIL: cannot load $here/lib.sh" >&2; exit 1; }

e2e_setup "${1:-}" 60
e2e_start_terminal tmux-256color

back_to_main_menu() {
  e2e_wait_for "(D)irections" 10
  e2e_wait_for "F10:Exit TOLVAR" 5
}

e2e_run_tolvar
e2e_reach_main_menu

# Escape, then a digit well after the wait for one: the digit is a plain key,
# which the main menu ignores.
e2e_send Escape
sleep 1.6
e2e_capture before
e2e_send 0
if e2e_wait_change "$before" 1; then e2e_fail "Escape and a late 0 changed the screen"; fi
[[ -e $E2E_OUT/rc ]] && e2e_fail "Escape and a late 0 ended the program"

# A lower-case letter chooses like the upper-case one.
e2e_send d
e2e_wait_for "DIRECTIONS" 5
e2e_capture screen
e2e_expect_at "$screen" 34 6 "DIRECTIONS"
e2e_send q
back_to_main_menu

# Insert is scan code 0x52, the menu's R: the review section menu.
e2e_send IC
e2e_wait_for "Section for Reviewing Picks" 5
e2e_wait_for "F10:RETURN" 5
# Its A asks for the date in a pop-up window with a double-line frame.
e2e_send a
e2e_wait_for "Please Input the Correct Date/File Name" 5
e2e_capture screen
mapfile -t rows <<<"$screen"
for ((r = 0; r < ${#rows[@]}; r++)); do
  [[ ${rows[r]} == *"Please Input the Correct Date/File Name"* ]] && break
done
line=${rows[r]}
left=${line%%║*}
left=${#left}
[[ ${line:left:1} == "║" ]] || e2e_fail "the date prompt has no frame to its left"
right=${line%║*}
right=${#right}
((right > left)) || e2e_fail "the date prompt has no frame to its right"
width=$((right - left - 1))
top=-1
bottom=-1
for ((t = r - 1; t >= 0; t--)); do [[ ${rows[t]:left:1} == "╔" ]] && { top=$t; break; }; done
for ((b = r + 1; b < ${#rows[@]}; b++)); do [[ ${rows[b]:left:1} == "╚" ]] && { bottom=$b; break; }; done
((top >= 0 && bottom > r)) || e2e_fail "the pop-up's corners are missing"
bar=$(printf '═%.0s' $(seq 1 "$width"))
[[ ${rows[top]:left:width+2} == "╔${bar}╗" ]] || e2e_fail "pop-up top: \"${rows[top]:left:width+2}\""
[[ ${rows[bottom]:left:width+2} == "╚${bar}╝" ]] || e2e_fail "pop-up bottom: \"${rows[bottom]:left:width+2}\""
for ((k = top + 1; k < bottom; k++)); do
  [[ ${rows[k]:left:1} == "║" && ${rows[k]:right:1} == "║" ]] || e2e_fail "pop-up side missing on row $((k + 1))"
done
# Black on light gray inside the frame.
e2e_capture colors -e
e2e_expect_style "$colors" $((left + 3)) $((r + 1)) "fg=30 bg=47" "pop-up text"
# An empty date leaves the section's action; F10 leaves the review menu.
e2e_send Enter
e2e_wait_gone "Please Input the Correct Date/File Name" 5
e2e_capture screen
if grep -qF "Section for Reviewing Picks" <<<"$screen"; then e2e_send F10; fi
back_to_main_menu

# Down is scan code 0x50, the menu's P: the player section.
e2e_send Down
e2e_wait_gone "(D)irections" 5
e2e_wait_for "F10:RETURN" 5
e2e_send F10
back_to_main_menu

# Escape and 0 at once, as a terminal sends them when typed quickly.
e2e_send Escape 0
e2e_expect_exit 0 10
e2e_expect_modes_restored
e2e_expect_shell_usable
e2e_pass "menu keys, scan codes, Escape timing and the pop-up frame"
