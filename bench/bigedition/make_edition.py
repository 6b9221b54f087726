"""Writes a big edition for load and list benchmarks (not shipped content).

    python3 bench/bigedition/make_edition.py QUESTIONS OUT_DIR [--themes N]

One theme by default; chapters of 36 questions (1,000,000 questions make
27,778 chapters), alternately multiple choice (three options, one right) and
open (two accepted answers). The configuration is NORDA's, so the folder runs
with `quiz-app --resources OUT_DIR`.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import editionfolder  # noqa: E402

PER_CHAPTER = 36


def write_edition(questions, out, themes):
    chapters = (questions + PER_CHAPTER - 1) // PER_CHAPTER
    table = editionfolder.start(out)

    with table("Themes") as f:
        for t in range(1, themes + 1):
            f.write("%d,Thema %d,#1565c0,%d\n" % (t, t, t))
    with table("Chapters") as f:
        for c in range(1, chapters + 1):
            theme = (c - 1) * themes // chapters + 1
            f.write("%d,Hoofdstuk %d,%d,%d\n" % (c, c, theme, c))
    answer = 0
    with table("Questions") as q, table("AnswersClosed") as mc, table("AnswersOpen") as op:
        for i in range(1, questions + 1):
            chapter = (i - 1) // PER_CHAPTER + 1
            order = (i - 1) % PER_CHAPTER + 1
            if i % 2:
                q.write("%d,%d,standaard,Welke stad hoort bij nummer %d?,,,,,%d,meerkeuze\n"
                        % (i, chapter, i, order))
                for k in range(3):
                    answer += 1
                    mc.write("%d,%d,Stad %d-%d,%d\n" % (answer, i, i, k, 1 if k == 0 else 0))
            else:
                q.write("%d,%d,standaard,Hoe heet rivier %d?,,,,,%d,open\n" % (i, chapter, i, order))
                for k in ("rivier", "de rivier"):
                    answer += 1
                    op.write("%d,%d,%s %d\n" % (answer, i, k, i))
    return chapters


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("questions", type=int)
    parser.add_argument("out")
    parser.add_argument("--themes", type=int, default=1)
    args = parser.parse_args()
    chapters = write_edition(args.questions, args.out, max(1, args.themes))
    print("%d questions in %d chapters of %d theme(s) in %s"
          % (args.questions, chapters, args.themes, args.out))


if __name__ == "__main__":
    main()
