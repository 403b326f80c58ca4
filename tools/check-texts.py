#!/usr/bin/env python3
"""Checks the app's built-in texts: English and Finnish hold the same keys, no text is empty, both
languages fill the same numbered placeholders, and every text key written in the code or the
templates exists (a key that is built from parts must at least begin some key)."""
import json
import pathlib
import re
import subprocess
import sys

LANGUAGES = ("en", "fi")
# A quoted, dotted name such as "Flights.Error.NoDepartures".
KEY = re.compile(r'"([A-Z][A-Za-z0-9_]*(?:\.[A-Za-z0-9_]+)+)"')
PLACEHOLDER = re.compile(r"\{(\d+)\}")
# The gallery names its entries in the same dotted form; they are not texts.
NOT_CODE = ("resources/texts/", "tests/", "tools/")


def load(language):
    with open(f"resources/texts/{language}.json", encoding="utf-8") as file:
        return json.load(file)


def main():
    texts = {language: load(language) for language in LANGUAGES}
    english = texts["en"]
    faults = []
    for language, table in texts.items():
        for key in sorted(set(english) ^ set(table)):
            where = "English" if key in english else language
            faults.append(f"{key}: only in {where}")
        for key, value in table.items():
            if not isinstance(value, str) or not value.strip():
                faults.append(f"{key}: empty in {language}")
    for key in sorted(set(english) & set(texts["fi"])):
        if sorted(set(PLACEHOLDER.findall(english[key]))) != sorted(set(PLACEHOLDER.findall(texts["fi"][key]))):
            faults.append(f"{key}: the languages fill different placeholders")

    namespaces = {key.split(".", 1)[0] for key in english}
    # Pictures drawn per language are named like texts ("Product.PreOrder.Steps.svg").
    pictures = {picture.stem for picture in pathlib.Path("resources/pictures").rglob("*.*")}
    files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "*.h", "*.cpp", "*.qml"],
                           capture_output=True, text=True, check=True).stdout.split()
    for path in files:
        if path.startswith(NOT_CODE):
            continue
        with open(path, encoding="utf-8") as file:
            source = file.read()
        for used in sorted(set(KEY.findall(source))):
            if used.split(".", 1)[0] not in namespaces or used in english or used in pictures:
                continue
            if not any(key.startswith(used) for key in english):
                faults.append(f"{path}: no text for {used}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
