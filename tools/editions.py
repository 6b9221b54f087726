"""The editions, read from content/AppNames.def (the file the app's names
table is made of), for the scripts that walk every edition."""

import os
import re

DEF_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content",
                        "AppNames.def")
_LINE = re.compile(r"^QUIZ_EDITION\(([A-Z][A-Z0-9_]*)\)$")


def names():
    """The editions' names ("TALMA_ONE"), in the file's order."""
    found = []
    with open(DEF_FILE, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            match = _LINE.match(line)
            if match:
                found.append(match.group(1))
            elif line.strip() and not line.strip().startswith("//"):
                raise ValueError("%s: not an edition line: %s" % (DEF_FILE, line))
    if not found:
        raise ValueError(DEF_FILE + " names no edition")
    return found


def folder(name):
    """The edition's asset folder and --edition value: "TALMA_ONE" -> "talma-one"."""
    return name.lower().replace("_", "-")


def folders():
    return [folder(n) for n in names()]
