#!/usr/bin/env python3
"""The include check itself: a small tree with one include of each kind,
checked against the project's own layers.txt."""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

root = Path(__file__).resolve().parent.parent
cases = {
    # file: (include, expected fault or None)
    'src/screen/kit.cpp': ('pool/program.hpp', 'upward'),
    'src/pool/data.cpp': ('screen/host.hpp', None),
    'src/picks/review.cpp': ('display/game_screen.hpp', None),
    'src/display/screen.cpp': ('picks/sheet_review.hpp', 'between two sections against the declared direction'),
    'src/results/weekly.cpp': ('menus/main_menu.hpp', 'upward'),
    'src/menus/menu.cpp': ('listings/blank_sheet.hpp', None),
    'tests/support/fixture.hpp': ('gamedays/game_day_creation.hpp', 'upward'),
    'tests/pool/day_test.cpp': ('support/test_program.hpp', None),
    'tests/gamedays/blank_test.cpp': ('picks/sheet_review.hpp', 'between two sections against the declared direction'),
    'bench/bench.cpp': ('menus/main_menu.hpp', None),
}
with tempfile.TemporaryDirectory() as tmp:
    tree = Path(tmp)
    shutil.copy(root / 'layers.txt', tree / 'layers.txt')
    for name, (include, _) in cases.items():
        (tree / name).parent.mkdir(parents=True, exist_ok=True)
        (tree / name).write_text(f'// line 1\n#include "{include}"\n#include <vector>\n')
    run = subprocess.run([sys.executable, str(root / 'tests' / 'check_layers.py'), str(tree)],
                         capture_output=True, text=True)
expected = sorted(f'{name}:2: includes "{include}" {fault}'
                  for name, (include, fault) in cases.items() if fault)
found = sorted(run.stdout.splitlines())
if found != expected or run.returncode != 1:
    print('expected:', *expected, sep='\n  ')
    print('found (status %d):' % run.returncode, *found, sep='\n  ')
    sys.exit(1)
print('ok: %d faults found as expected' % len(expected))
