#!/usr/bin/env python3
"""Fails when a text of the window is not translated.

Runs lupdate over the window's sources into a temporary .ts, so that every
tr() and translate() the sources hold today is seen (and every WINDOW_TEXT of
the core), and compares it with each
checked-in translation: every message must be there and finished, with the
same placeholders (%1, %n) and, where the source gives a mnemonic (&N), one of
the same letter, so that Alt with that letter works in every language. A
message the sources no longer hold fails too: scripts/update-translations.sh
drops it.

usage: check_translations.py LUPDATE SOURCE_ROOT TS_FILE...
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# How many plural forms Qt gives each language.
PLURAL_FORMS = {"en": 2, "zh_CN": 1}
# The window's sources, and the core's texts the window shows (the code options and the core's
# messages), as scripts/update-translations.sh reads them.
SOURCES = ["ui", "app", "json", "structure", "objc", "project"]
WINDOW_TEXT_ALIAS = ["-tr-function-alias", "QT_TRANSLATE_NOOP+=WINDOW_TEXT"]


def messages(path):
    """{(context, source, comment): message element} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def placeholders(text):
    return sorted(re.findall(r"%(?:\d+|n)", text))


def mnemonic(text):
    """The letter after a lone '&', lower case; None when there is none."""
    match = re.search(r"(?<!&)&([^&\s])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def translations(message):
    element = message.find("translation")
    forms = element.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [element.text or ""]


def faults_of(key, message, language):
    context, source, _ = key
    where = f"{context}: {source!r}"
    element = message.find("translation")
    if element.get("type") in ("unfinished", "vanished", "obsolete"):
        return [f"{where} is {element.get('type')}"]
    texts = translations(message)
    faults = []
    if message.get("numerus") == "yes" and len(texts) != PLURAL_FORMS[language]:
        faults.append(f"{where} has {len(texts)} plural forms, {language} has {PLURAL_FORMS[language]}")
    for text in texts:
        if not text.strip():
            faults.append(f"{where} has an empty translation")
        elif placeholders(text) != placeholders(source):
            faults.append(f"{where}: {text!r} has placeholders {placeholders(text)}, the source {placeholders(source)}")
        elif mnemonic(source) is not None and mnemonic(text) != mnemonic(source):
            faults.append(f"{where}: {text!r} does not keep the mnemonic &{mnemonic(source)}")
    return faults


def check(lupdate, root, ts_files):
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / "sources.ts"
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *WINDOW_TEXT_ALIAS, *SOURCES,
                        "-ts", str(fresh)],
                       cwd=root, check=True)
        wanted = messages(fresh)
    if not wanted:
        return ["lupdate found no texts in " + ", ".join(SOURCES)]
    faults = []
    for ts in ts_files:
        language = ET.parse(ts).getroot().get("language")
        if language not in PLURAL_FORMS:
            faults.append(f"{ts}: unknown language {language!r}")
            continue
        kept = messages(ts)
        for key in wanted:
            if key not in kept:
                faults.append(f"{ts}: {key[0]}: {key[1]!r} is missing")
            else:
                faults.extend(f"{ts}: {fault}" for fault in faults_of(key, kept[key], language))
        faults.extend(f"{ts}: {key[0]}: {key[1]!r} is no longer in the sources" for key in kept if key not in wanted)
    return faults


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(sys.argv[1], sys.argv[2], sys.argv[3:])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} texts not translated: run scripts/update-translations.sh, then translate them")
        return 1
    print(f"every text of the window is translated in {len(sys.argv) - 3} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
