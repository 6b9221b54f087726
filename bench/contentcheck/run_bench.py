"""Times `quiz-app --check` on generated editions (a timed program, not a unit test).

    python3 bench/contentcheck/run_bench.py APP [runs]

Editions of about 10,000, 100,000 and 1,000,000 cells, one of 40,000 question
rows, and a table with 1,000,000 cells on one line (beside a small edition),
written once by make_edition.py. For each, the check runs `runs` times (3 by
default) in a fresh process; the table gives the minimum wall time, the peak
resident memory, and the time per cell as a ratio to that of the 10,000-cell
edition, both less the time of a two-question edition (the fixed cost: reading
the word lists): a check that grows linearly with the cells keeps that ratio
near 1.
"""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import make_edition  # noqa: E402

CASES = [  # name, questions, cells on one line
    ("fixed cost", 2, 0),
    ("10k cells", 463, 0),
    ("100k cells", 4630, 0),
    ("1M cells", 46300, 0),
    ("40k question rows", 40000, 0),
    ("1M cells on one line", 463, 1000000),
]


def check(app, folder, scratch):
    """Wall time, peak resident memory (KB) and the summary line of one run."""
    out = os.path.join(scratch, "check.out")
    with open(out, "wb") as sink:
        start = time.perf_counter()
        child = subprocess.Popen([app, "--check", "--resources", folder],
                                 stdout=sink, stderr=subprocess.STDOUT)
        _, _, usage = os.wait4(child.pid, 0)
        seconds = time.perf_counter() - start
        child.returncode = 0
    with open(out, "rb") as f:
        last = f.read().decode("utf-8", "replace").strip().splitlines()[-1:]
    if not last or "content check of" not in last[0]:
        raise SystemExit("%s: the check did not finish: %r" % (folder, last))
    return seconds, usage.ru_maxrss, last[0].split(": ", 1)[1]


def main():
    app = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    rows = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, questions, one_line in CASES:
            folder = os.path.join(scratch, name.replace(" ", "-"))
            cells = make_edition.write_edition(questions, folder, one_line)
            times, peak, findings = [], 0, ""
            for _ in range(runs):
                seconds, this_peak, findings = check(app, folder, scratch)
                times.append(seconds)
                peak = max(peak, this_peak)
            rows.append((name, cells, min(times), peak, findings))
            print("%-22s %9d cells  %8.2f s  (%s)" % (name, cells, min(times), findings),
                  flush=True)
    fixed = rows[0][2]
    rows = rows[1:]
    base = (rows[0][2] - fixed) / rows[0][1]
    print()
    print("fixed cost (two questions): %.2f s" % fixed)
    print("%-22s %9s %9s %11s %14s" % ("case", "cells", "min s", "peak MB", "s/cell ratio"))
    for name, cells, seconds, peak, _ in rows:
        print("%-22s %9d %9.2f %11s %14.2f" % (
            name, cells, seconds, "%.0f" % (peak / 1024), (seconds - fixed) / cells / base))


if __name__ == "__main__":
    main()
