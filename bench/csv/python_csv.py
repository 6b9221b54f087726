"""Reads a CSV file with Python's csv module, best of N runs, twice: once
passing over the rows, once keeping them all in a list (as a loader would).
Prints one line: <seconds passing> <seconds keeping> <rows>."""
import csv
import sys
import time


def best_of(runs, read):
    best = float("inf")
    rows = 0
    for _ in range(runs):
        start = time.perf_counter()
        rows = read()
        best = min(best, time.perf_counter() - start)
    return best, rows


def main() -> None:
    path, runs = sys.argv[1], int(sys.argv[2])

    def passing():
        with open(path, newline="", encoding="utf-8") as f:
            return sum(1 for _ in csv.reader(f))

    def keeping():
        with open(path, newline="", encoding="utf-8") as f:
            return len(list(csv.reader(f)))

    passing_seconds, rows = best_of(runs, passing)
    keeping_seconds, kept = best_of(runs, keeping)
    print(f"{passing_seconds:.6f} {keeping_seconds:.6f} {min(rows, kept)}")


if __name__ == "__main__":
    main()
