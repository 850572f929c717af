#!/usr/bin/env python3
"""Writes (--write) or checks (--check) the converter's documents made from its
option table (cli/clioptiontable.cpp): the man page doc/jsonvelmora-cli.1 and
the README's option list, between the README's two option-list markers.
The texts come from the built tool jsonvelmora-optiondocs.

usage: scripts/cli_docs.py --write|--check [--tool build/jsonvelmora-optiondocs]
"""
import argparse
import difflib
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MAN_PAGE = ROOT / "doc" / "jsonvelmora-cli.1"
README = ROOT / "README.md"
BEGIN = "<!-- The converter's options: written by scripts/cli_docs.py from cli/clioptiontable.cpp -->\n"
END = "<!-- End of the converter's options -->\n"


def made(tool, what):
    return subprocess.run([tool, what], check=True, capture_output=True, text=True).stdout


def readme_with(options):
    text = README.read_text(encoding="utf-8")
    begin = text.find(BEGIN)
    end = text.find(END)
    if begin < 0 or end < begin:
        sys.exit("cli_docs.py: README.md lacks the option-list markers:\n" + BEGIN + END)
    return text[: begin + len(BEGIN)] + "\n" + options + "\n" + text[end:]


def main():
    parser = argparse.ArgumentParser()
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--write", action="store_true")
    mode.add_argument("--check", action="store_true")
    parser.add_argument("--tool", default=str(ROOT / "build" / "jsonvelmora-optiondocs"))
    args = parser.parse_args()

    wanted = {MAN_PAGE: made(args.tool, "man"), README: readme_with(made(args.tool, "readme"))}
    stale = False
    for path, text in wanted.items():
        present = path.read_text(encoding="utf-8") if path.exists() else ""
        if present == text:
            continue
        if args.write:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
            print("wrote", path.relative_to(ROOT))
            continue
        stale = True
        name = str(path.relative_to(ROOT))
        sys.stdout.writelines(difflib.unified_diff(
            present.splitlines(True), text.splitlines(True), name, name + " (from the option table)"))
    if stale:
        print("\nThe documents differ from the option table: run scripts/cli_docs.py --write.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
