"""Writes FILE.gz beside each FILE: the copies a first visit downloads where
the page can unpack them itself (DecompressionStream), so that a server that
does not compress still sends a third of the bytes. The same input gives the
same bytes (no time stamp or name in the header).

  compress.py FILE..."""

import gzip
import sys


def write_gzip(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, compresslevel=9, mtime=0))


if __name__ == "__main__":
    for name in sys.argv[1:]:
        write_gzip(name)
