"""Packs a folder's files into one data package for the page, which writes
them into the app's file system before main:

  4 bytes   the index's length, little-endian
  index     JSON: [[path in the app's file system, size], ...] in order
  files     their bytes, one after the other

  pack_data.py OUTPUT SOURCE_DIR@MOUNT [SOURCE_DIR@MOUNT ...]

Writes OUTPUT and its gzip copy OUTPUT.gz (see compress.py)."""

import json
import os
import struct
import sys

import compress


def package(pairs):
    index, parts = [], []
    for source, mount in pairs:
        for folder, folders, names in os.walk(source):
            folders.sort()
            for name in sorted(names):
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    data = f.read()
                relative = os.path.relpath(path, source).replace(os.sep, "/")
                index.append([mount.rstrip("/") + "/" + relative, len(data)])
                parts.append(data)
    head = json.dumps(index, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    return struct.pack("<I", len(head)) + head + b"".join(parts)


def main(argv):
    output, sources = argv[0], argv[1:]
    pairs = [source.rsplit("@", 1) for source in sources]
    data = package(pairs)
    with open(output, "wb") as f:
        f.write(data)
    compress.write_gzip(output)


if __name__ == "__main__":
    main(sys.argv[1:])
