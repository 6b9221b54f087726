"""Reads a CSV file with Python's csv module, the way bench_csv reads it.

    python_csv.py FILE MODE RUNS

MODE is "passing" (go over the rows and drop them) or "keeping" (keep every
row in a list, as a loader would). Prints one line:
<first load> <best load> <best load and freeing> <rows>, in seconds.

A load runs from opening the file to the last row. The first load of a fresh
interpreter is the cold figure: the memory for the rows is new to the
process, as at an app's start. Later loads are warm. Freeing the kept rows
is timed separately; interpreter start-up is never timed.
"""
import csv
import sys
import time


def main() -> None:
    path, mode, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if mode not in ("passing", "keeping"):
        sys.exit(f"unknown mode {mode!r}")

    first = best = best_with_freeing = float("inf")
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
        loaded = time.perf_counter()
        del kept
        freed = time.perf_counter()
        if run == 0:
            first = loaded - start
        best = min(best, loaded - start)
        best_with_freeing = min(best_with_freeing, freed - start)
    print(f"{first:.6f} {best:.6f} {best_with_freeing:.6f} {rows}")


if __name__ == "__main__":
    main()
