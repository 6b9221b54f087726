"""Runs one end-to-end case (or all) against quiz-app: run.py APP [CASE...]"""

import sys
import traceback

sys.dont_write_bytecode = True  # no caches in the source tree

import quizapp  # noqa: E402


def main():
    quizapp.APP = sys.argv[1]
    import cases_browsing
    import cases_keyboard
    import cases_layout
    import cases_learning
    import cases_practice
    import cases_quiz
    import cases_settings

    cases = {}
    for module in (cases_browsing, cases_keyboard, cases_layout, cases_learning, cases_practice,
                   cases_quiz, cases_settings):
        for name in dir(module):
            if name.startswith("case_"):
                cases[name[len("case_"):]] = getattr(module, name)
    chosen = sys.argv[2:] or sorted(cases)
    failed = 0
    for name in chosen:
        if name not in cases:
            print("unknown case %s; known: %s" % (name, ", ".join(sorted(cases))))
            return 2
        try:
            cases[name]()
            print("ok   %s" % name)
        except Exception:  # a failed check or a broken run: report and go on
            failed += 1
            print("FAIL %s" % name)
            traceback.print_exc()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
