#!/usr/bin/env python3
"""Holds every #include "..." under src/, bench/, tests/ and fuzz/ to the
order that layers.txt declares. Prints each include that runs upward or
between two sections against the declared direction as file:line, and
exits 1 when there is one."""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(path):
    rank, layer_of, edges, layers = {}, {}, set(), []
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        words = raw.split('#', 1)[0].split()
        if not words:
            continue
        if words[0] == 'layer' and len(words) >= 3:
            layers.append(words[1])
            for folder in words[2:]:
                rank[folder] = len(layers) - 1
                layer_of[folder] = words[1]
        elif words[0] == 'section' and len(words) == 4 and words[2] == '->':
            edges.add((words[1], words[3]))
        else:
            sys.exit(f'{path}:{number}: cannot read "{raw.strip()}"')
    return rank, layer_of, edges


def main(root):
    rank, layer_of, edges = read_layers(root / 'layers.txt')
    top = max(rank.values()) + 1
    # tests/support stands right above the pool data and serves every test;
    # a test folder takes the place of the source folder it is named for.
    support_rank = rank['pool'] + 0.5

    def place(file):
        parts = file.relative_to(root).parts
        if parts[0] == 'src':
            folder = parts[1] if len(parts) > 2 else None
            if folder not in rank:
                return None
            return folder, rank[folder]
        if parts[0] == 'tests' and len(parts) > 2:
            if parts[1] == 'support':
                return 'support', support_rank
            if parts[1] in rank:
                return parts[1], rank[parts[1]]
        return 'top', top

    def target(name):
        head = name.split('/', 1)[0]
        if '/' not in name:
            return None
        if head in rank:
            return head, rank[head]
        if head == 'support':
            return 'support', support_rank
        return None

    faults = []
    for base in ('src', 'bench', 'tests', 'fuzz'):
        for file in sorted((root / base).rglob('*')):
            if file.suffix not in ('.cpp', '.hpp', '.h', '.cc') or not file.is_file():
                continue
            where = place(file)
            if where is None:
                faults.append(f'{file.relative_to(root)}:1: folder not named in layers.txt')
                continue
            folder, level = where
            for number, line in enumerate(file.read_text(errors='replace').splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                what = target(match.group(1))
                if what is None:
                    continue
                other, other_level = what
                in_tests = file.relative_to(root).parts[0] == 'tests'
                if other == folder or other_level < level or (other == 'support' and in_tests):
                    continue
                same_layer = (other_level == level and layer_of.get(folder) == layer_of.get(other)
                              and folder in layer_of)
                if same_layer and (folder, other) in edges:
                    continue
                if folder in ('top',):
                    continue
                kind = 'between two sections against the declared direction' if same_layer else 'upward'
                faults.append(f'{file.relative_to(root)}:{number}: includes "{match.group(1)}" {kind}')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
