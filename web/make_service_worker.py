"""Writes OUTPUT/sw.js from the template: every file in OUTPUT, split into
those every edition shares and each edition's own (named after it), which
have a gzip copy, and a version made of their contents, so that a new build
replaces the offline copy."""

import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import editions  # noqa: E402


def edition_of(name, folders):
    for folder in folders:
        if name.startswith((folder + ".", "icon-" + folder + "-", "manifest-" + folder + ".")):
            return folder
    return None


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
    folders = editions.folders()
    kept = [n for n in names if not n.endswith(".gz")]
    shared = ["./"] + [n for n in kept if edition_of(n, folders) is None]
    own = {folder: [n for n in kept if edition_of(n, folders) == folder] for folder in folders}
    packed = [n for n in kept if n + ".gz" in names]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@SHARED@", json.dumps(shared))
    text = text.replace("@EDITION_FILES@", json.dumps(own))
    text = text.replace("@PACKED@", json.dumps(packed))
    with open(os.path.join(output, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
