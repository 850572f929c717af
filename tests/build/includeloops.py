#!/usr/bin/env python3
"""Fails when the files of one folder include each other in a loop.

Each header and its source make one unit, foo.h and foo.cpp. A unit depends
on every unit whose header one of its files includes ("foo.h" or
"FOLDER/foo.h"); a loop of such dependencies means classes that cannot be
read, built or tested one without the other. A source without a header of its
own (foofind.cpp, which defines more of the class of the header it includes
first) is refused too: the calls between it and the other files of its class show as
no include, so a loop among them would pass unseen.

usage: includeloops.py FOLDER
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def own_includes(path, folder):
    """The headers of the folder that a file includes, in order."""
    names = []
    for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
        header = folder / pathlib.PurePosixPath(name).name
        if header.is_file() and name in (header.name, f"{folder.name}/{header.name}"):
            names.append(header.stem)
    return names


def units(folder):
    """Each unit's files, by the stem of its header."""
    files = {}
    for path in sorted(folder.glob("*.h")) + sorted(folder.glob("*.cpp")):
        stem = path.stem
        if path.suffix == ".cpp" and not (folder / f"{stem}.h").is_file():
            headers = own_includes(path, folder)
            stem = headers[0] if headers else stem
        files.setdefault(stem, []).append(path)
    return files


def dependencies(folder, files):
    """For each unit, the units it includes and through which file."""
    edges = {}
    for unit, paths in files.items():
        edges[unit] = {}
        for path in paths:
            for header in own_includes(path, folder):
                if header != unit:
                    edges[unit].setdefault(header, path.name)
    return edges


def loops(edges):
    """The strongly connected groups of more than one unit (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in edges.get(unit, {}):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


def main():
    folder = pathlib.Path(sys.argv[1])
    files = units(folder)
    headerless = [path for unit, paths in files.items() for path in paths if path.stem != unit]
    for path in headerless:
        print(f"{folder.name}/{path.name} has no header of its own: its calls to the rest of its class show as no include",
              file=sys.stderr)
    edges = dependencies(folder, files)
    found = loops(edges)
    for group in found:
        print(f"{folder.name}/: these classes include each other in a loop:", file=sys.stderr)
        for unit in group:
            for other, through in sorted(edges[unit].items()):
                if other in group:
                    print(f"  {through} includes {other}.h", file=sys.stderr)
    return 1 if found or headerless else 0


if __name__ == "__main__":
    sys.exit(main())
