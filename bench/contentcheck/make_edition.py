"""Writes an edition for timing `quiz-app --check` (not shipped content).

    python3 bench/contentcheck/make_edition.py QUESTIONS OUT_DIR [--one-line CELLS]

QUESTIONS questions in chapters of 36 over four themes, alternately multiple
choice (three options, one right) and open (three accepted answers: a term,
its article form and a plural). Answers and options are made-up words drawn
from a fixed seed, so they are as unlike each other as real terms are, and the
check's findings stay few: the time measured is the checking, not the listing.
With --one-line, the themes table also gets a fifth theme on one row of CELLS
cells (the cells after its four are not read; a row nobody meant to write,
which the check must still pass through in one go).
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import editionfolder  # noqa: E402

PER_CHAPTER = 36
THEMES = 4
LETTERS = "abcdefghijklmnoprstuvwz"


def word(rng):
    return "".join(rng.choice(LETTERS) for _ in range(rng.randint(7, 12)))


def write_edition(questions, out, one_line):
    rng = random.Random(29)
    chapters = (questions + PER_CHAPTER - 1) // PER_CHAPTER
    table = editionfolder.start(out)

    cells = 0
    with table("Themes") as f:
        for t in range(1, THEMES + 1):
            f.write("%d,Thema %d,#1565c0,%d\n" % (t, t, t))
            cells += 4
        if one_line:
            extra = THEMES + 1
            f.write("%d,Thema %d,#1565c0,%d," % (extra, extra, extra))
            f.write(",".join(word(rng) for _ in range(one_line - 4)) + "\n")
            cells += one_line
    with table("Chapters") as f:
        for c in range(1, chapters + 1):
            theme = (c - 1) * THEMES // chapters + 1
            f.write("%d,Hoofdstuk %s,%d,%d\n" % (c, word(rng), theme, c))
            cells += 4
    answer = 0
    with table("Questions") as q, table("AnswersClosed") as mc, table("AnswersOpen") as op:
        for i in range(1, questions + 1):
            chapter = (i - 1) // PER_CHAPTER + 1
            order = (i - 1) % PER_CHAPTER + 1
            kind = "meerkeuze" if i % 2 else "open"
            q.write("%d,%d,standaard,Vraag %d over %s?,,,,,%d,%s,Omdat het zo is.\n"
                    % (i, chapter, i, word(rng), order, kind))
            cells += 11
            if i % 2:
                for k in range(3):
                    answer += 1
                    mc.write("%d,%d,%s %s,%d\n" % (answer, i, word(rng), word(rng), k == i % 3))
                    cells += 4
            else:
                term = word(rng)
                for text in (term, "de " + term, term + "en"):
                    answer += 1
                    op.write("%d,%d,%s\n" % (answer, i, text))
                    cells += 3
    return cells


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("questions", type=int)
    parser.add_argument("out")
    parser.add_argument("--one-line", type=int, default=0)
    args = parser.parse_args()
    cells = write_edition(args.questions, args.out, args.one_line)
    print("%d questions, %d cells in %s" % (args.questions, cells, args.out))


if __name__ == "__main__":
    main()
