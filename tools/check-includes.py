#!/usr/bin/env python3
"""Enforces the include rules: includes point down from app/ through the features, the control kit
and the framework with its services to platform/; features meet only through a few named headers;
and only platform/ and app/ touch Qt Quick, libcurl, OpenSSL or the keyring directly."""
import re
import subprocess
import sys

# shell/ and services/ are one layer and one library: start-up and the title bar read the backend's
# configuration models, and the services log, register and animate through the framework.
LEVEL = {"app": 4, "travel": 3, "account": 3, "shopping": 3, "parking": 3,
         "ui": 2, "shell": 1, "services": 1, "platform": 0}
# A feature may use another only through these headers: the shopping cart and the payment card row
# that checkout, the store pages and parking share.
MEETING_HEADERS = {"account/cart/ShoppingCart.h", "account/cards/PaymentCardControlVM.h"}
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
            elif LEVEL[target] == LEVEL[top] == 3 and included not in MEETING_HEADERS:
                faults.append(f"{path}: {top}/ may use another feature only through its shared headers, "
                              f"not {included}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
