"""Times quiz-app headless on generated big editions (a timed program, not a unit test).

    python3 bench/bigedition/run_bench.py APP [--peer OTHER_APP] [runs] [sizes...]

For each size (questions; default 1000 10000 100000 1000000) it writes the
edition with make_edition.py once, stores a name, then per run measures, in
a fresh process: start (exec until the theme list is dumped over the pipe),
theme tap (the tap on the one theme until its chapter list is dumped),
overview (the results overview opened from the footer until it is dumped)
and the process's peak resident memory. Prints min / median per size.
(The tables are read for every run; the generator's files are cached by the
system after the first.)
With --peer, the runs of the two apps alternate on the same editions and each
figure is also given as a ratio (APP / OTHER_APP, of the medians).
Goals at 1,000,000 questions: start < 0.5 s, theme tap < 50 ms, peak < 400 MB.
"""

import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
import make_edition  # noqa: E402
from apprun import Run, store_name  # noqa: E402


def measure(app, resources, data):
    run = Run(app, ["--resources", resources], data)
    dump = run.ask("dump")
    start = time.perf_counter() - run.started
    if dump["panels"] != ["ThemePanel"]:
        raise SystemExit("did not reach the theme list: %r" % dump["panels"])
    run.send("frames 60")  # the theme list settles (it may still be animating in)
    run.ask("dump")
    tap, dump = run.timed("click Thema 1", "dump")
    if dump["panels"] != ["ChapterPanel"]:
        raise SystemExit("the theme tap did not open its chapters: %r" % dump["panels"])
    overview, dump = run.timed("click Resultaten", "dump")
    if dump["panels"] != ["ResultsOverviewPanel"]:
        raise SystemExit("the footer did not open the overview: %r" % dump["panels"])
    _, peak = run.end()
    return start, tap, overview, peak


def main():
    args = sys.argv[1:]
    apps = [args.pop(0)]
    if args[:1] == ["--peer"]:
        apps.append(args[1])
        args = args[2:]
    runs = int(args[0]) if args else 5
    sizes = [int(s) for s in args[1:]] or [1000, 10000, 100000, 1000000]
    with tempfile.TemporaryDirectory() as scratch:
        print("%10s %8s %-5s  %-17s %-17s %-17s %-15s" % (
            "questions", "chapters", "app", "start ms min/med", "tap ms min/med",
            "overview ms min/med", "peak MB min/med"))
        for size in sizes:
            resources = os.path.join(scratch, "edition-%d" % size)
            chapters = make_edition.write_edition(size, resources, 1)
            data = os.path.join(scratch, "data-%d" % size)
            store_name(apps[0], ["--resources", resources], data)
            samples = [[] for _ in apps]
            for _ in range(runs):
                for a, app in enumerate(apps):
                    samples[a].append(measure(app, resources, data))

            def stat(a, i, scale):
                values = [s[i] * scale for s in samples[a]]
                return "%7.1f / %7.1f" % (min(values), statistics.median(values))

            for a in range(len(apps)):
                print("%10d %8d %-5s  %s %s %s %s" % (
                    size, chapters, "app" if a == 0 else "peer", stat(a, 0, 1000),
                    stat(a, 1, 1000), stat(a, 2, 1000), stat(a, 3, 1)), flush=True)
            if len(apps) == 2:
                ratios = ["%17.2fx" % (statistics.median(s[i] for s in samples[0]) /
                                       statistics.median(s[i] for s in samples[1]))
                          for i in range(4)]
                print("%10s %8s %-5s  %s" % ("", "", "ratio", " ".join(ratios)), flush=True)


if __name__ == "__main__":
    main()
