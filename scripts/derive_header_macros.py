#!/usr/bin/env python3
"""Writes objc/headermacros.inc: the object-like macros of the platform headers.

A macro replaces a name before the compiler sees it, so a class or property of
that name is not what the generated code meant. The names come from the
preprocessor itself (clang -dM -E), in four runs, each adding what it defines
beyond the runs before it, so that every entry names where it comes from:

- the compiler's predefined macros for Objective-C (linux, IBOutlet, ...);
- the macros of GNUstep's compiler flags (GNUSTEP, ...);
- the C library's standard headers, as a file of the user's may include them;
- GNUstep Base's <Foundation/Foundation.h>, with the system headers it brings in.

Left out: function-like macros (they are replaced only before a parenthesis,
which never follows a generated name), and names that begin with "__" (C
reserves them; the check refuses them by rule). Names of "_" and an uppercase
letter are reserved too, but a property named without the "_" gets that name
for its instance variable ("_" and the property's name): they are entries of
the role Ivar, which the check looks up for properties that start with an
uppercase letter.
A macro whose replacement, followed to its end, is one identifier that is no
keyword (an alias of a declared name, or a name that stands for itself, as
glibc's enumerators do) leaves a property compiling under the other name, but
a class of that name meets the declared one: its entry is for class names only.

Run from the repository's top directory after a new C library or GNUstep Base:
    python3 scripts/derive_header_macros.py
"""

import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "objc" / "headermacros.inc"

# The C standard's headers (C17), as glibc and clang provide them.
C_HEADERS = ["assert.h", "complex.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "iso646.h",
             "limits.h", "locale.h", "math.h", "setjmp.h", "signal.h", "stdalign.h", "stdarg.h", "stdatomic.h",
             "stdbool.h", "stddef.h", "stdint.h", "stdio.h", "stdlib.h", "stdnoreturn.h", "string.h", "tgmath.h",
             "threads.h", "time.h", "uchar.h", "wchar.h", "wctype.h"]

# Words a macro may expand to that are keywords, not declared names.
KEYWORDS = {"auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
            "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
            "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void",
            "volatile", "while", "asm", "typeof"}

DEFINE = re.compile(r"^#define ([A-Za-z_][A-Za-z0-9_]*)(\(?)(?: (.*))?$")
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
RESERVED = re.compile(r"^(?:__|_[A-Z])")
IVAR = re.compile(r"^_[A-Z]")


def gnustep_flags():
    gcc_include = subprocess.run(["gcc", "-print-file-name=include"], capture_output=True, text=True,
                                 check=True).stdout.strip()
    return ["-fobjc-runtime=gcc", "-fconstant-string-class=NSConstantString", "-fobjc-exceptions", "-DGNUSTEP",
            "-DGNUSTEP_BASE_LIBRARY=1", "-DGNU_RUNTIME=1", "-D_NATIVE_OBJC_EXCEPTIONS", f"-I{gcc_include}",
            "-I/usr/include/GNUstep"]


def defines(flags, text):
    """Every macro the preprocessor knows after text: name -> (function-like, replacement)."""
    result = subprocess.run(["clang", "-x", "objective-c", *flags, "-dM", "-E", "-"], input=text,
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"clang -dM -E failed:\n{result.stderr}")
    found = {}
    for line in result.stdout.splitlines():
        match = DEFINE.match(line)
        if match:
            found[match.group(1)] = (match.group(2) == "(", (match.group(3) or "").strip())
    return found


def final_replacement(name, table):
    """The replacement of name, followed through macros that are one identifier each."""
    seen = {name}
    replacement = table[name][1]
    while IDENTIFIER.match(replacement) and replacement in table and replacement not in seen:
        seen.add(replacement)
        replacement = table[replacement][1]
    return replacement


def main():
    flags = gnustep_flags()
    runs = [
        ("kBuiltinMacro", [], ""),
        ("kGnustepFlagMacro", flags, ""),
        ("kCLibraryMacro", flags, "".join(f"#include <{h}>\n" for h in C_HEADERS)),
        ("kFoundationMacro", flags, "".join(f"#include <{h}>\n" for h in C_HEADERS) +
         "#import <Foundation/Foundation.h>\n"),
    ]
    sources = {}
    table = {}
    for reason, run_flags, text in runs:
        found = defines(run_flags, text)
        table.update(found)
        for name, (function_like, _) in found.items():
            if name not in sources and not function_like and (IVAR.match(name) or not RESERVED.match(name)):
                sources[name] = reason
    lines = []
    for name in sorted(sources):
        final = final_replacement(name, table)
        alias = IDENTIFIER.match(final) and final not in KEYWORDS and not RESERVED.match(final)
        if IVAR.match(name):
            if alias:
                continue  # an instance variable may share a declared name
            role = "Ivar"
        else:
            role = "Class" if alias else "Both"
        lines.append(f'{{"{name}", NameClash::PlatformMacro, NameRole::{role}, {sources[name]}}},\n')
    OUTPUT.write_text("// Written by scripts/derive_header_macros.py from clang -dM -E; run it again rather than\n"
                      "// editing. One entry a line: the Objective-C checks read them.\n" + "".join(lines),
                      encoding="utf-8")
    print(f"{len(lines)} macros written to {OUTPUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
