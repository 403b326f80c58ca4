#!/usr/bin/env python3
"""Checks that every picture the app names exists: each entry of the picture names table points at a
drawing, each "Images/..." name and each picture constant in the code is in the table or is a drawing
itself, and each picture that a template sets ("source", "picture", "defaultPicture" and the like) is a
drawing."""
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path("resources/pictures")
NAMES = ROOT / "picture-names.json"
# A quoted name the screens use for a picture ("Images/Icons/email"); a bare prefix is no name.
CODE_NAME = re.compile(r'"(Images/[A-Za-z0-9_@./-]*[A-Za-z0-9_@-])"')
# A named constant that holds a picture path (`ClearIcon = "..."`, `LoungeIconPath = "..."`).
CODE_CONSTANT = re.compile(r'\b\w*(?:Icon|Image|Picture|Sprite)\w*\s*=\s*"([^"]+)"')
# Template properties that take a picture path, with a literal value.
TEMPLATE_PICTURE = re.compile(
    r'\b(?:source|picture|defaultPicture|defaultTexture|axisImage|endcap)\s*:\s*"([^"]*)"')
NOT_CODE = ("tests/", "tools/")


def files(*patterns):
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", *patterns],
                            capture_output=True, text=True, check=True).stdout.split()
    return [path for path in listed if not path.startswith(NOT_CODE) and pathlib.Path(path).is_file()]


def main():
    drawings = {str(path.relative_to(ROOT).with_suffix("")) for path in ROOT.rglob("*")
                if path.suffix in (".svg", ".png", ".jpg")}
    with open(NAMES, encoding="utf-8") as file:
        names = json.load(file)
    faults = [f"{NAMES}: {name} names {drawing}, which is no picture"
              for name, drawing in sorted(names.items()) if drawing not in drawings]

    def resolves(path):
        return names.get(path, path) in drawings

    for path in files("*.h", "*.cpp"):
        source = pathlib.Path(path).read_text(encoding="utf-8")
        for name in sorted(set(CODE_NAME.findall(source)) | set(CODE_CONSTANT.findall(source))):
            if not resolves(name):
                faults.append(f"{path}: no picture for {name}")
    for path in files("*.qml"):
        source = pathlib.Path(path).read_text(encoding="utf-8")
        for name in sorted(set(TEMPLATE_PICTURE.findall(source))):
            if name and not resolves(name):
                faults.append(f"{path}: no picture for {name}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
