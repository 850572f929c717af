#!/usr/bin/env python3
"""Proves the hazard warnings and their fixes against the compiler.

A case of cases.json is a small JSON document (and maybe some edits). Without
--fix the converter must warn, and the generated code must fail one of the
checks below; with --fix it must not warn, and the code must pass every check
under all four combinations of the code options.

The checks, on the texts of one option set:
- GNUstep: clang against GNUstep Base with -Wall -Werror (and -Wconversion, as
  tests/objc does), plus -Woverriding-method-mismatch, which shows a property
  that replaces a method of NSObject; the headers' own mismatches do not count.
  Without declared instance variables GNUstep's runtime cannot synthesize, so
  then only the missing-ivar errors of the @synthesize lines are allowed.
  Foundation comes precompiled (--pch-dir, shared with tests/objc), but where
  the C library's headers come before it (the macro documents).
- ARC: the syntax check under ARC against tests/objc/arc.
- Numbers: each number member of a generated class, written as
  "TYPE v = LITERAL;" and compiled with -Wall -Wconversion -Werror: clang warns
  when the type cannot hold the literal exactly.

The entries of the reserved-name table (objc/objcnames.cpp) are proven the
same way, all entries of one role in one document: "names-property" gives
each entry a class of its own whose one member is named by it, once as a
number and once as a string (a method of NSObject shows only when the types
differ); "names-class" makes each entry the item class of an array of
objects. Every entry must draw a diagnostic inside its own class or block.
The name of the function null-safe code calls clashes only in null-safe code:
its entries are proven in a document of their own, built with --null-safe,
where the errors its every call draws can prove no other entry.

The macros derived from the platform headers (objc/headermacros.inc, a
thousand and more) are proven the same way but all in one document per role,
"macros-property" and "macros-class", compiled against GNUstep Base under
-Werror; --fix must then leave every check clean.
"""

import argparse
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent / "objc"))

import objc_check  # noqa: E402  (the sibling check's compiler flags, JSON and tree readers)

OPTION_SETS = objc_check.OPTION_SETS
NSOBJECT_CLASH = ["-Woverriding-method-mismatch", "-Wno-error=overriding-method-mismatch"]
DIAGNOSTIC = re.compile(r"^(?:\./)?(Model\.[hm]):(\d+):\d+: (warning|error): (.*)$")
DICTIONARY_TYPES = objc_check.DICTIONARY_TYPES


class Failure(Exception):
    pass


def run_cli(cli, args, work):
    result = subprocess.run([str(cli), *args], cwd=work, capture_output=True, text=True, encoding="utf-8",
                            errors="replace")
    if result.returncode != 0:
        raise Failure(f"jsonvelmora-cli {' '.join(args)} exited {result.returncode}:\n{result.stderr}")
    return result


def generate(cli, input_path, edits, fix, options, directory, prelude=""):
    """Writes Model.h (after prelude) and Model.m for one option set; gives the converter's warnings."""
    directory.mkdir(parents=True)
    flags = (["--autosynthesize"] if options[0] else []) + (["--declare-ivars"] if options[1] else [])
    result = run_cli(cli, [*flags, *(["--fix"] if fix else []), *edits, "--header", "header.txt",
                           "--source", "source.txt", str(input_path)], directory)
    header = (directory / "header.txt").read_text(encoding="utf-8")
    source = (directory / "source.txt").read_text(encoding="utf-8")
    (directory / "Model.h").write_text(prelude + "#import <Foundation/Foundation.h>\n\n" + header, encoding="utf-8")
    (directory / "Model.m").write_text("#import <Foundation/Foundation.h>\n#import \"Model.h\"\n\n" + source,
                                       encoding="utf-8")
    return [line for line in result.stderr.splitlines() if ": warning: " in line]


def compile_diagnostics(args, directory):
    """clang's diagnostics located in Model.h or Model.m, and its exit status."""
    result = subprocess.run(args, cwd=directory, capture_output=True, text=True, errors="replace")
    found = [m.groups() for m in map(DIAGNOSTIC.match, result.stderr.splitlines()) if m]
    return found, result.returncode, result.stderr


def gnustep_diagnostics(directory, options, precompiled=True):
    """precompiled: Foundation comes precompiled (--pch-dir), which only a Model.h that imports it
    first (no prelude) reads the same."""
    flags = [*objc_check.gnustep_flags(), *objc_check.MODEL_WARNINGS, *NSOBJECT_CLASH]
    if options != (True, True):
        flags.insert(0, "-Wno-objc-property-implementation")
    if precompiled:
        flags = objc_check.precompiled_foundation(flags)
    found, status, text = compile_diagnostics(["clang", "-fsyntax-only", *flags, "Model.m"], directory)
    # Without declared instance variables, every @synthesize line fails on GNUstep's runtime.
    found = [d for d in found if not (not options[1] and objc_check.SYNTHESIZE_NEEDS_IVAR.search(
        f"error: {d[3]}"))]
    if status != 0 and not found and options[1]:
        raise Failure(f"clang failed outside the generated code:\n{text}")
    return found


def arc_diagnostics(directory):
    args = ["clang", "-fsyntax-only", "-fobjc-runtime=macosx", "-fobjc-arc", "-Wall", *objc_check.MODEL_WARNINGS,
            "-Werror", "-ferror-limit=0", f"-I{HERE.parent / 'objc' / 'arc'}", "Model.m"]
    return compile_diagnostics(args, directory)[0]


def emitted_numbers(node):
    """(type, literal) of every number member of a class the emitter writes."""
    numbers = []
    for child in node.children:
        value = child.value
        if isinstance(value, objc_check.Number) and child.type in objc_check.SCALAR_TYPES:
            numbers.append((child.type, value.text))
        object_member = objc_check.is_object(value) and child.type not in DICTIONARY_TYPES
        if object_member or (objc_check.is_array(value) and child.walked_object() is not None):
            numbers += emitted_numbers(child)
    return numbers


def c_literal(text):
    if not any(c in text for c in ".eE") and not text.startswith("-") and int(text) > 2**63 - 1:
        return text + "ULL"
    return text


def number_diagnostics(cli, input_path, edits, fix, directory):
    tree = run_cli(cli, ["--tree", "--quiet", *(["--fix"] if fix else []), *edits, str(input_path)], directory).stdout
    root = objc_check.TreeReader(tree).root(objc_check.load_json(input_path))
    lines = ["#include <stdint.h>", "typedef long NSInteger;", "typedef unsigned long NSUInteger;"]
    lines += [f"{t} v{i} = {c_literal(text)};" for i, (t, text) in enumerate(emitted_numbers(root))]
    (directory / "numbers.c").write_text("\n".join(lines) + "\n", encoding="utf-8")
    result = subprocess.run(["clang", "-fsyntax-only", "-Wall", "-Wconversion", "-Werror", "numbers.c"],
                            cwd=directory, capture_output=True, text=True)
    return [line for line in result.stderr.splitlines() if "error:" in line]


def all_diagnostics(cli, input_path, edits, fix, work, prelude=""):
    """Every warning of the converter and every diagnostic of every check, per option set."""
    warnings, diagnostics = [], []
    for options in OPTION_SETS:
        directory = work / f"synth{int(options[0])}-ivars{int(options[1])}"
        warnings = generate(cli, input_path, edits, fix, options, directory, prelude)
        diagnostics += [f"{directory.name} GNUstep: {d}"
                        for d in gnustep_diagnostics(directory, options, precompiled=not prelude)]
        diagnostics += [f"{directory.name} ARC: {d}" for d in arc_diagnostics(directory)]
    diagnostics += [f"numbers: {d}" for d in number_diagnostics(cli, input_path, edits, fix, work)]
    return warnings, diagnostics


WARNING = re.compile(r'^.*?: warning: (/[^:]*|): .* \(fix: (name|type|storage|item class) "(.*)"\)$')
EDIT_OPTIONS = {"name": "--name", "type": "--type", "storage": "--storage", "item class": "--item-class"}


def fixes_as_edits(warnings):
    """The converter's edits that apply the fixes the warnings suggest, as a user would type them."""
    edits = []
    for line in warnings:
        match = WARNING.match(line)
        if not match:
            raise Failure(f"a warning without a fix, or not of the form FILE: warning: POINTER: reason (fix: ...):\n"
                          f"{line}")
        pointer, field, text = match.groups()
        edits += [EDIT_OPTIONS[field], pointer, text]
    return edits


def expect_clean(cli, input_path, edits, fix, work, what, prelude=""):
    warnings, diagnostics = all_diagnostics(cli, input_path, edits, fix, work, prelude)
    if warnings or diagnostics:
        raise Failure(f"{what}:\n" + "\n".join(warnings + [str(d) for d in diagnostics]))


def expect_fixed(cli, input_path, edits, warnings, work):
    """The suggested fixes typed as edits after the case's own edits leave nothing to warn of and
    nothing to fail; --fix does the same where the case has no edits of its own to win over it."""
    expect_clean(cli, input_path, edits + fixes_as_edits(warnings), False, work / "edited",
                 "with the suggested fixes as edits")
    if not edits:
        expect_clean(cli, input_path, [], True, work / "fixed", "with --fix")


def check_case(entry, cli, work):
    input_path = work / "input.json"
    input_path.write_text(entry["json"], encoding="utf-8")
    edits = [arg for edit in entry.get("edits", []) for arg in edit]
    warnings, diagnostics = all_diagnostics(cli, input_path, edits, False, work / "plain")
    if not warnings:
        raise Failure("the converter gave no warning")
    if not diagnostics:
        raise Failure("the unfixed code passes every check, although the converter warned:\n" + "\n".join(warnings))
    expect_fixed(cli, input_path, edits, warnings, work)
    return [f"{len(warnings)} warnings; unfixed: {len(diagnostics)} diagnostics, the first: {diagnostics[0]}",
            "fixed: no warning, clean under GNUstep, ARC and the number check for all four option sets"]


# The reason of the entries that clash only with the function null-safe code calls.
NULL_SAFE_REASON = "kNullSafeFunction"


def reserved_entries(role, table_file="objcnames.cpp", only=False):
    """(name, clash, reason constant) of each entry of a table (under objc/) that applies to role
    (only: of role itself, not Both)."""
    table = (ROOT / "objc" / table_file).read_text(encoding="utf-8")
    entries = re.findall(r'^\s*\{"([^"]+)", NameClash::(\w+), NameRole::(\w+), (\w+)\},$', table, re.MULTILINE)
    if len(entries) < 100:
        raise Failure(f"read only {len(entries)} entries from objc/{table_file}")
    return [(name, clash, reason) for name, clash, r, reason in entries if r == role or (r == "Both" and not only)]


AMBIGUOUS = re.compile(r"multiple methods named '(\w+)' found")


def attribute(diagnostics, owners, names):
    """The entries whose class or block holds a diagnosed line (owners maps (file, line) to an entry),
    and those a call made ambiguous names: that call stands in another class."""
    proven = {owners[(f, int(n))] for f, n, *_ in diagnostics if (f, int(n)) in owners}
    ambiguous = {m.group(1) for m in (AMBIGUOUS.search(d[3]) for d in diagnostics) if m}
    return proven | {names.index(name) for name in ambiguous if name in names}


def line_owners(directory, class_owner, line_owner):
    """Maps each line of the texts to an entry: the entry of its class, else the entry the line itself names."""
    owners = {}
    for file in ("Model.h", "Model.m"):
        current = None
        for number, line in enumerate((directory / file).read_text(encoding="utf-8").splitlines(), 1):
            words = line.split()
            if len(words) >= 2 and words[0] in ("@interface", "@implementation"):
                current = class_owner(words[1])
            owner = current if current is not None else line_owner(line)
            if owner is not None:
                owners[(file, number)] = owner
            if line == "@end":
                current = None
    return owners


def check_names(role, cli, work):
    entries = reserved_entries(role)
    names = [name for name, _, _ in entries]
    proven = set()
    documents = []
    # The converter shows a hundred warnings at the most: a document takes a few dozen names.
    plain = [i for i, (_, _, reason) in enumerate(entries) if reason != NULL_SAFE_REASON]
    chunks = [plain[start:start + 40] for start in range(0, len(plain), 40)]
    null_safe = [i for i, (_, _, reason) in enumerate(entries) if reason == NULL_SAFE_REASON]
    if role == "Property":
        # A class that sends every converting selector to a value of unknown class.
        scalars = sorted(objc_check.SCALAR_TYPES)
        uses = '"uses":{"t":true,' + ",".join(f'"u{i}":1' for i in range(len(scalars))) + "}"
        edits = [arg for i, t in enumerate(scalars) for arg in ("--type", f"/uses/u{i}", t)]
        for value in ("1", '"s"'):
            for chunk in chunks:
                members = [f'"e{i}":{{"{names[i]}":{value}}}' for i in chunk]
                documents.append(("{" + ",".join(members + [uses]) + "}", edits, len(chunk)))
    else:
        groups = [(chunk, []) for chunk in chunks]
        if null_safe:
            groups.append((null_safe, ["--null-safe"]))
        for chunk, options in groups:
            edits = options + [arg for i in chunk for arg in ("--item-class", f"/e{i}", names[i])]
            documents.append(("{" + ",".join(f'"e{i}":[{{"v":1}}]' for i in chunk) + "}", edits, len(chunk)))

    class_owner, line_owner = name_owners(role, names)

    for index, (document, edits, count) in enumerate(documents):
        input_path = work / f"names{index}.json"
        input_path.write_text(document, encoding="utf-8")
        for options, check in (((True, True), gnustep_diagnostics), ((False, False), None)):
            directory = work / f"names{index}" / f"synth{int(options[0])}-ivars{int(options[1])}"
            warnings = generate(cli, input_path, edits, False, options, directory)
            if len(warnings) < count:
                raise Failure(f"{len(warnings)} warnings for {count} reserved names")
            found = check(directory, options) if check else arc_diagnostics(directory)
            proven |= attribute(found, line_owners(directory, class_owner, line_owner), names)
            if options == (True, True):
                plain_warnings = warnings
        expect_fixed(cli, input_path, edits, plain_warnings, work / f"names{index}")
    unproven = [names[i] for i in range(len(names)) if i not in proven]
    if unproven:
        raise Failure(f"no diagnostic for these {role.lower()} names: {unproven}")
    return [f"each of {len(names)} reserved {role.lower()} names draws a diagnostic in its own class or block; "
            "with --fix every check is clean"]


def name_owners(role, names):
    """Which of names a class (by its own name) or a line of an implementation block belongs to, as an
    index into names, for the documents that use each name in a class or block of its own."""
    def class_owner(name):
        if role == "Property":
            return int(name[2:]) if re.fullmatch(r"Te\d+", name) else None
        return names.index(name) if name in names else None

    def line_owner(line):
        block = re.search(r"\b(?:rawArray_|array_|sub_)?e(\d+)\b", line) if role == "Class" else None
        return int(block.group(1)) if block else None

    return class_owner, line_owner


MORE_WARNINGS = re.compile(r": warning: (\d+) more hazards not shown$")


def warning_count(warnings):
    """The hazards the converter warned of, the ones it did not show counted too."""
    more = [int(m.group(1)) for m in map(MORE_WARNINGS.search, warnings) if m]
    return len(warnings) - len(more) + sum(more)


# The C library's standard headers, as a file of the user's may include them
# before the generated header: the macros are derived from them too.
C_LIBRARY_PRELUDE = "".join(f"#include <{header}>\n" for header in (
    "assert.h", "complex.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "iso646.h", "limits.h",
    "locale.h", "math.h", "setjmp.h", "signal.h", "stdalign.h", "stdarg.h", "stdatomic.h", "stdbool.h", "stddef.h",
    "stdint.h", "stdio.h", "stdlib.h", "stdnoreturn.h", "string.h", "tgmath.h", "threads.h", "time.h", "uchar.h",
    "wchar.h", "wctype.h"))


def macro_document(role, names, indices):
    """A document that uses each macro of indices in its role, and the edits that do so."""
    if role == "Property":
        return "{" + ",".join(f'"e{i}":{{"{names[i]}":1}}' for i in indices) + "}", []
    edits = [arg for i in indices for arg in ("--item-class", f"/e{i}", names[i])]
    return "{" + ",".join(f'"e{i}":[{{"v":1}}]' for i in indices) + "}", edits


def unproven_macros(role, names, indices, cli, work):
    """The macros of indices that draw no diagnostic in their own class or block. A macro can open
    what it does not close (NS_DURING opens a block): the classes after it then fail or pass for its
    sake, so the macros left unproven are tried again in halves, down to one a document."""
    work.mkdir(parents=True, exist_ok=True)
    input_path = work / "macros.json"
    document, edits = macro_document(role, names, indices)
    input_path.write_text(document, encoding="utf-8")
    directory = work / "plain"
    warnings = generate(cli, input_path, edits, False, (True, True), directory, C_LIBRARY_PRELUDE)
    if warning_count(warnings) < len(indices):
        raise Failure(f"{warning_count(warnings)} warnings for {len(indices)} macros")

    class_owner, line_owner = name_owners(role, names)
    found = gnustep_diagnostics(directory, (True, True), precompiled=False)
    proven = attribute(found, line_owners(directory, class_owner, line_owner), names)
    left = [i for i in indices if i not in proven]
    if not left or len(indices) == 1:
        return left
    halves = [left] if len(left) < len(indices) else [left[:len(left) // 2], left[len(left) // 2:]]
    return [i for n, half in enumerate(halves) for i in unproven_macros(role, names, half, cli, work / f"{n}")]


def check_macros(role, cli, work):
    """Every derived macro of role draws a diagnostic in its own class or block under GNUstep with
    -Werror, and --fix leaves every check clean."""
    names = [name for name, _, _ in reserved_entries(role, "headermacros.inc")]
    if role == "Property":
        # A property named without the "_" has the macro for its instance variable.
        names += [name[1:] for name, _, _ in reserved_entries("Ivar", "headermacros.inc", True)]
    unproven = unproven_macros(role, names, list(range(len(names))), cli, work)
    if unproven:
        raise Failure(f"no diagnostic for these {role.lower()} names: {[names[i] for i in unproven]}")
    if role == "Property":
        input_path = work / "macros.json"
        input_path.write_text(macro_document(role, names, range(len(names)))[0], encoding="utf-8")
        expect_clean(cli, input_path, [], True, work / "fixed", "with --fix", C_LIBRARY_PRELUDE)
    else:
        expect_class_fixes(names, cli, work)
    return [f"each of {len(names)} {role.lower()} names of the platform headers' macros draws a diagnostic in its own "
            "class or block under GNUstep with -Werror; with their fixes GNUstep and ARC are clean"]


def expect_class_fixes(names, cli, work):
    """The class names are edits, which win over --fix: their fixes are typed as edits after them, as
    many at a time as the converter shows warnings."""
    for start in range(0, len(names), 90):
        chunk = work / f"fixed{start}"
        chunk.mkdir(parents=True)
        input_path = chunk / "macros.json"
        document, edits = macro_document("Class", names, range(start, min(start + 90, len(names))))
        input_path.write_text(document, encoding="utf-8")
        warnings = generate(cli, input_path, edits, False, (True, True), chunk / "plain", C_LIBRARY_PRELUDE)
        directory = chunk / "edited"
        left = generate(cli, input_path, edits + fixes_as_edits(warnings), False, (True, True), directory,
                        C_LIBRARY_PRELUDE)
        diagnostics = gnustep_diagnostics(directory, (True, True), precompiled=False) + arc_diagnostics(directory)
        if left or diagnostics:
            raise Failure("with the suggested fixes as edits:\n" + "\n".join(left + [str(d) for d in diagnostics]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, type=Path, help="the jsonvelmora-cli binary")
    parser.add_argument("--work", required=True, type=Path, help="scratch directory for this case")
    parser.add_argument("--pch-dir", type=Path, help="where to keep GNUstep's Foundation precompiled")
    parser.add_argument("case", help="a case of cases.json, names-property, names-class, macros-property or "
                                     "macros-class")
    args = parser.parse_args()
    if args.work.exists():
        shutil.rmtree(args.work)
    args.work.mkdir(parents=True)
    cli, work = args.cli.resolve(), args.work.resolve()
    objc_check.PCH_DIR = args.pch_dir.resolve() if args.pch_dir else None
    try:
        if args.case.startswith("names-"):
            report = check_names(args.case[len("names-"):].capitalize(), cli, work)
        elif args.case.startswith("macros-"):
            report = check_macros(args.case[len("macros-"):].capitalize(), cli, work)
        else:
            cases = {c["name"]: c for c in json.loads((HERE / "cases.json").read_text(encoding="utf-8"))}
            if args.case not in cases:
                parser.error(f"no case {args.case!r} in cases.json")
            report = check_case(cases[args.case], cli, work)
    except (Failure, objc_check.CheckFailure) as failure:
        print(f"FAIL {args.case}: {failure}", file=sys.stderr)
        return 1
    for line in report:
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
