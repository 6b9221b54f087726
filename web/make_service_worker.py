"""Writes OUTPUT/sw.js from the template: every file in OUTPUT, and a version
made of their contents, so that a new build replaces the offline copy."""

import hashlib
import json
import os
import sys


def main():
    template, output = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(output)
                   if os.path.isfile(os.path.join(output, n))
                   and n != "sw.js" and not n.endswith(".stamp"))
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(output, name), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(["./"] + names))
    with open(os.path.join(output, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
