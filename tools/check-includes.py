#!/usr/bin/env python3
"""Enforces the include rules: includes point down from app/ through the features and the
foundation to platform/, and only platform/ and app/ touch Qt Quick, libcurl, OpenSSL or the
keyring directly."""
import re
import subprocess
import sys

LEVEL = {"app": 3, "travel": 2, "account": 2, "shopping": 2, "parking": 2,
         "shell": 1, "services": 1, "ui": 1, "platform": 0}
# Features meet only through these folders of one another.
FEATURE_ORDER = ["travel", "account", "shopping", "parking"]
DIRECT_ONLY = re.compile(r"^(Qt?Quick|QQuick|QQml|qqml|curl/|openssl/|qt6keychain/|keychain\.h|QtQml/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def main():
    files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "*.h", "*.cpp"],
                           capture_output=True, text=True, check=True).stdout.split()
    faults = []
    for path in files:
        top = path.split("/", 1)[0]
        if top not in LEVEL:
            continue
        text = open(path, encoding="utf-8").read()
        for included in INCLUDE.findall(text):
            target = included.split("/", 1)[0]
            if DIRECT_ONLY.match(included) and top not in ("platform", "app"):
                faults.append(f"{path}: only platform/ and app/ may include <{included}>")
            if target not in LEVEL or target == top:
                continue
            if LEVEL[target] > LEVEL[top]:
                faults.append(f"{path}: {top}/ may not include {included}")
            elif LEVEL[target] == LEVEL[top] == 2 and FEATURE_ORDER.index(target) > FEATURE_ORDER.index(top):
                faults.append(f"{path}: {top}/ may not include the later feature {included}")
            elif LEVEL[top] == 1 and target == "ui" and top != "ui":
                faults.append(f"{path}: {top}/ may not include the control kit {included}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
