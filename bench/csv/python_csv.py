"""Reads a CSV file with Python's csv module, the way bench_csv reads it.

    python_csv.py FILE MODE RUNS

MODE is "passing" (go over the rows and drop them) or "keeping" (keep every
row in a list, as a loader would). Prints one line:
<seconds of the first run> <seconds of the best run> <rows>.

The first run of a fresh interpreter is the cold figure: the memory for the
rows is new to the process, as at an app's start. Later runs are warm. A warm
run frees its rows inside the timing, as the C++ side does; the first run's
figure stops once the rows are read. Interpreter start-up is never timed.
"""
import csv
import sys
import time


def main() -> None:
    path, mode, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if mode not in ("passing", "keeping"):
        sys.exit(f"unknown mode {mode!r}")

    first = best = float("inf")
    rows = 0
    for run in range(runs):
        start = time.perf_counter()
        with open(path, newline="", encoding="utf-8") as f:
            if mode == "passing":
                rows = sum(1 for _ in csv.reader(f))
                kept = None
            else:
                kept = list(csv.reader(f))
                rows = len(kept)
        if run == 0:
            first = time.perf_counter() - start
        del kept
        took = time.perf_counter() - start
        best = min(best, took)
    print(f"{first:.6f} {best:.6f} {rows}")


if __name__ == "__main__":
    main()
