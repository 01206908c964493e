# An installed copy finds its college team list. The build tree of the
# binary under test is installed into a temporary prefix; the installed
# program, run in an empty pool folder, finds ALABAMA in
# <prefix>/share/tolvar/teams.col. With that list gone it finds none, though
# the source tree's data/ is still in its place (only a run from the build
# tree looks there), and a list in ~/.local/share/tolvar is found. No path
# of the build machine is in the installed program.
#
# Usage: bash test_installed_copy.sh path/to/build/tolvar
source "$(dirname -- "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:-}" 90
build=$(dirname -- "$E2E_TOLVAR")
[[ -f $build/CMakeCache.txt ]] || e2e_fail "$build is not a CMake build tree"
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
[[ -f $source_dir/data/teams.col ]] || e2e_fail "no data/teams.col in the source tree $source_dir"

prefix=$E2E_DIR/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(cat "$E2E_DIR/install.log")"
[[ -x $prefix/bin/tolvar && -f $prefix/share/tolvar/teams.col ]] || e2e_fail "the install lacks bin/tolvar or share/tolvar/teams.col"
# A sanitized build names its source files in the checks it carries, for
# its reports; only a plain build is held to naming no path.
if grep -q '^TOLVAR_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
  e2e_log "a sanitized build: the installed program's paths are not checked"
else
  for path in "$source_dir" "$build"; do
    if grep -qaF -- "$path" "$prefix/bin/tolvar"; then
      e2e_fail "the installed program holds the build machine's path $path"
    fi
  done
fi

E2E_TOLVAR=$prefix/bin/tolvar
e2e_write_wrapper

# Starts a run, asks for the college teams starting with PREFIX in a new
# game day, waits for TEXT in the answer, and ends the run with Ctrl-C.
search_colleges() {
  e2e_run_tolvar
  e2e_reach_main_menu
  e2e_begin_day_creation week1
  e2e_reply "PARTICIPANTS Listed in the Player Data Base (Y/n)?" y
  e2e_reply "Is this a (C)ollege or (P)rofessional game?" c
  e2e_wait_for "Team 1"
  e2e_answer "Name of the Desired Team" "$1"
  e2e_wait_for "$2"
  e2e_send C-c
  e2e_wait_exit 10
  e2e_wait_prompt 10
}

e2e_start_terminal tmux-256color
search_colleges "ala" " 1.    ALABAMA"

rm -- "$prefix/share/tolvar/teams.col"
search_colleges "ala" "There are no teams which meet this criteria!"

mkdir -p "$E2E_DIR/.local/share/tolvar"   # HOME is E2E_DIR in the terminal
printf 'Xavier\nAlabama A&M\n' >"$E2E_DIR/.local/share/tolvar/teams.col"
search_colleges "ala" " 1.    ALABAMA A&M"
[[ -z $(ls -A "$E2E_DATA" | grep -v -x -e LPT1 -e .tolvar.lock) ]] || e2e_fail "files were left in the pool folder"
e2e_pass "the installed copy found its team list beside it, never the source tree's, and the user's list"
