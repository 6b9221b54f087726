"""Runs emscripten's file packager: pack_files.py FILE_PACKAGER ARGS...

The packager, run apart from emcc, reminds on every package that the main
file must be built with -sFORCE_FILESYSTEM. The app is (cmake/WebBuild.cmake),
so that line is dropped; everything else it prints, and its exit status,
pass through."""

import subprocess
import sys

NOTICE = "Remember to build the main file with `-sFORCE_FILESYSTEM`"


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__.split("\n\n")[0])
    run = subprocess.run([sys.executable, *sys.argv[1:]], stderr=subprocess.PIPE, text=True)
    for line in run.stderr.splitlines(keepends=True):
        if not line.startswith(NOTICE):
            sys.stderr.write(line)
    return run.returncode


if __name__ == "__main__":
    sys.exit(main())
