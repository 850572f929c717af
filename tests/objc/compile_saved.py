#!/usr/bin/env python3
"""Proves that the two files the window saved are complete on their own.

The window's keyboard test saves ROOT.h and ROOT.m into a folder. Here the
header is compiled alone, the implementation (which imports only the header) is
compiled, and both are linked against GNUstep Base with a driver that makes the
root class from an empty dictionary and runs it.
"""

import argparse
import sys
from pathlib import Path

from objc_check import LIBRARIES, LINK, CheckFailure, gnustep_flags, run

DRIVER = """#import "{root}.h"

int main(void)
{{
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    {root}* made = [[[{root} alloc] initWithDictionary:[NSDictionary dictionary]] autorelease];
    int status = made == nil;
    [pool drain];
    return status;
}}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", required=True, type=Path, help="scratch directory")
    parser.add_argument("folder", type=Path, help="the folder the window saved into")
    parser.add_argument("root", help="the root class the files are named after")
    args = parser.parse_args()
    work = args.work.resolve()
    work.mkdir(parents=True, exist_ok=True)
    header = args.folder.resolve() / f"{args.root}.h"
    source = args.folder.resolve() / f"{args.root}.m"
    try:
        for saved in (header, source):
            if not saved.is_file():
                raise CheckFailure(f"{saved} was not saved")
        flags = [*gnustep_flags(), f"-I{args.folder.resolve()}"]
        run(["clang", *flags, "-fsyntax-only", "-x", "objective-c", str(header)], f"compiling {header.name} alone")
        run(["clang", *flags, "-c", str(source), "-o", "model.o"], f"compiling {source.name}", cwd=work)
        (work / "driver.m").write_text(DRIVER.format(root=args.root), encoding="utf-8")
        run(["clang", *flags, "-c", "driver.m", "-o", "driver.o"], "compiling the driver", cwd=work)
        run([*LINK, "model.o", "driver.o", "-o", "driver", *LIBRARIES], "linking", cwd=work)
        run(["./driver"], "running the driver", cwd=work)
    except CheckFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(f"{header.name} and {source.name} compile, link and run")
    return 0


if __name__ == "__main__":
    sys.exit(main())
