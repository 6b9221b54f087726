"""Times quiz-app headless on the NORDA edition (a timed program, not a unit test).

    python3 bench/app/run_bench.py build/release/app/quiz-app [runs]

- cold start: a fresh process with a stored name, from exec until the first
  dump of the theme list is read over the pipe (the first interactive
  screen), then quit;
- full quiz: a 15-question practice test from the start of the process to
  the stored result, answered over the pipe from the edition's tables.

For each: wall time to the milestone, the process's CPU time (user +
system) and its peak resident memory, from wait4. Goals: cold start to the
theme list under 150 ms, peak memory under 80 MB.
"""

import os
import shutil
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))
sys.path.insert(0, os.path.join(REPO, "bench"))
import quizapp  # noqa: E402
from apprun import Run, store_name  # noqa: E402

NORDA = os.path.join(REPO, "assets", "norda")
EDITION = ["--edition", "norda"]


def cold_start(app, data):
    run = Run(app, EDITION, data)
    dump = run.ask("dump")
    wall = time.perf_counter() - run.started
    if dump["panels"] != ["ThemePanel"]:
        raise SystemExit("cold start did not reach the theme list: %r" % dump["panels"])
    cpu, peak = run.end()
    return wall, cpu, peak


def full_quiz(app, data, content):
    run = Run(app, EDITION, data)
    theme = run.ask("dump")["buttons"][0]["text"]
    run.send("frames 60")  # the theme list settles (it may still be animating in)
    run.send("click " + theme)
    run.send("frames 15")
    run.send("click Oefentoets")
    run.send("frames 15")
    answered = 0
    while True:
        dump = run.ask("dump")
        if quizapp.position_of(dump) is None:
            break
        question = content.question_on_screen(dump)
        if content.kind(question) == "meerkeuze":
            run.send("click " + content.right_answer(question))
            run.send("wait 2.4")  # the 2-second continue and the 0.2-second slide
        else:
            run.send("type " + content.right_answer(question))
            run.send("key enter")
            run.send("frames 2")
            run.send("click Verder")
            run.send("frames 15")
        answered += 1
    prefs = run.ask("prefs")
    wall = time.perf_counter() - run.started
    if answered != 15 or not any(k.endswith("_result") for k in prefs):
        raise SystemExit("the practice test did not end in a stored result (%d answered)" % answered)
    cpu, peak = run.end()
    return wall, cpu, peak


def report(name, samples):
    walls, cpus, peaks = zip(*samples)
    print("%-12s wall %7.1f ms (median of %d, best %.1f)  cpu %7.1f ms  peak %5.1f MB" % (
        name, statistics.median(walls) * 1000, len(samples), min(walls) * 1000,
        statistics.median(cpus) * 1000, max(peaks)))


def main():
    app = sys.argv[1] if len(sys.argv) > 1 else "quiz-app"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    content = quizapp.Content(NORDA)
    folder = tempfile.mkdtemp(prefix="quiz-bench-")
    try:
        data = os.path.join(folder, "data")
        store_name(app, EDITION, data)
        cold_start(app, data)  # warms the page cache: "cold" is the process, not the disk
        report("cold start", [cold_start(app, data) for _ in range(runs)])
        report("full quiz", [full_quiz(app, data, content) for _ in range(max(1, runs // 2))])
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
