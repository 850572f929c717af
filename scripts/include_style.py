#!/usr/bin/env python3
"""Puts the project's own includes in its one style: a header of the including
file's own folder by its bare name ("golden.h"), any other by its path from the
repository's root ("structure/linelist.h"), never with "../". Includes of files that
are not the project's are left as they are.

usage: scripts/include_style.py --check|--write FILE...
With --check, prints each include that is not in the style and fails.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"', re.MULTILINE)
# Folders whose headers were reached through an include path of their own.
SEARCH_FOLDERS = [ROOT / "tests"]


def resolve(including, name):
    for folder in [including.parent, ROOT, *SEARCH_FOLDERS]:
        candidate = (folder / name).resolve()
        if candidate.is_file() and ROOT in candidate.parents:
            return candidate
    return None


def styled(including, name):
    target = resolve(including, name)
    if target is None:
        return name
    if target.parent == including.parent:
        return target.name
    return target.relative_to(ROOT).as_posix()


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("--check", "--write"):
        sys.exit(__doc__)
    write = sys.argv[1] == "--write"
    faults = 0
    for argument in sys.argv[2:]:
        path = pathlib.Path(argument).resolve()
        text = path.read_text(encoding="utf-8")

        def fix(match):
            nonlocal faults
            wanted = styled(path, match.group(2))
            if wanted != match.group(2):
                faults += 1
                if not write:
                    print(f'{argument}: #include "{match.group(2)}" should be "{wanted}"')
            return f'{match.group(1)}"{wanted}"'

        fixed = INCLUDE.sub(fix, text)
        if write and fixed != text:
            path.write_text(fixed, encoding="utf-8")
    return 1 if faults and not write else 0


if __name__ == "__main__":
    sys.exit(main())
