"""Takes a screenshot of every screen of every edition through the driver.

    python3 docs/screenshots/take_screenshots.py build/release/app/quiz-app [FOLDER]

Runs quiz-app headless on each shipped edition with a fresh data folder and
writes <edition>-<screen>.png next to this file (or into FOLDER: CTest runs
it that way, as an end-to-end run of every shipped edition), at the default
540x960; NORDA also at the other sizes the layout is checked at (phones,
a phone on its side, a tablet, a laptop), as norda-<size>-<screen>.png. Answers come from the
edition's own tables, so the quizzes end the same way whatever is drawn.
"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))

import quizapp  # noqa: E402
import editions  # noqa: E402  (tools/, on the path through quizapp)

EDITIONS = {editions.folder(n): n for n in editions.names()}


class ShippedEdition:
    def __init__(self, folder_name):
        self.root = os.path.join(REPO, "assets", folder_name)
        self.folder = tempfile.mkdtemp(prefix="quiz-shots-")
        self.data = os.path.join(self.folder, "data")
        self.content = quizapp.Content(self.root)


def first_theme_and_chapter(content_root):
    import csv
    with open(os.path.join(content_root, "Database", "Themes.csv"), newline="", encoding="utf-8") as f:
        theme = next(csv.reader(f))
    with open(os.path.join(content_root, "Database", "Chapters.csv"), newline="", encoding="utf-8") as f:
        chapter = next(r for r in csv.reader(f) if r[2].strip() == theme[0].strip())
    return theme[1].strip(), chapter[1].strip()


OTHER_SIZES = ["360x640", "1080x2340", "960x540", "768x1024", "1366x768"]


def shoot(app, name):
    app.send("frames 30")
    app.send("screenshot " + name + ".png")


def take(edition_folder, out, size=None):
    edition = ShippedEdition(edition_folder)
    prefix = edition_folder + ("-" + size if size else "")
    theme, chapter = first_theme_and_chapter(edition.root)
    try:
        extra = ["--size", size] if size else []
        app = quizapp.App(edition, "--screenshot-dir", out, *extra, seed=3)
        shoot(app, prefix + "-login")
        app.send("type Sanne")
        app.click("Start")
        shoot(app, prefix + "-themes")
        app.click(theme)
        shoot(app, prefix + "-chapters")
        app.click(chapter, settle=30)
        shoot(app, prefix + "-question")
        # Through the quiz: the first multiple-choice answer wrong (both marks
        # show), the first open answer judged, everything else right.
        marked = judged = False
        while quizapp.position_of(app.dump()) is not None:
            dump = app.dump()
            question = edition.content.question_on_screen(dump)
            if edition.content.kind(question) == "meerkeuze":
                if not marked:
                    app.click_in_view(edition.content.wrong_option(question), settle=0)
                    shoot(app, prefix + "-question-marks")
                    app.click_in_view("Verder", settle=30)
                    marked = True
                    continue
                app.click_in_view(edition.content.right_answer(question), settle=0)
                app.send("wait 2.4")
            else:
                if size:
                    app.scroll_question_to_end()
                # The first open answer wrong: the right one shows under it.
                typed = "xxxxxxxx" if not judged else edition.content.right_answer(question)
                app.send("type " + typed)
                app.send("key enter")
                if not judged:
                    shoot(app, prefix + "-question-open")
                    judged = True
                app.send("frames 5")
                app.click_in_view("Verder", settle=30)
        shoot(app, prefix + "-result")
        app.click_in_view("Bekijk je antwoorden", settle=30)
        shoot(app, prefix + "-review")
        app.send("key escape")
        app.send("frames 20")
        app.click("Resultaten")
        app.click(theme)
        shoot(app, prefix + "-results-overview")
        app.click("Thema's")
        app.click(theme)
        shoot(app, prefix + "-chapters-scores")
        # The mistakes of the quiz, practised (all right this time) to its result.
        app.click(next(t for t in app.dump()["texts"] if t.startswith("Oefen je fouten (")),
                  settle=30)
        while quizapp.position_of(app.dump()) is not None:
            question = edition.content.question_on_screen(app.dump())
            if edition.content.kind(question) == "meerkeuze":
                app.click_in_view(edition.content.right_answer(question), settle=0)
                app.send("wait 2.4")
            else:
                if size:
                    app.scroll_question_to_end()
                app.send("type " + edition.content.right_answer(question))
                app.send("key enter")
                app.send("frames 5")
                app.click_in_view("Verder", settle=30)
        shoot(app, prefix + "-practice-result")
        app.click("Thema's")
        app.click(theme)
        app.send("key q")
        shoot(app, prefix + "-clear-dialog")
        app.click("Nee")
        app.click(chapter, settle=30)
        app.send("key escape")
        shoot(app, prefix + "-leave-dialog")
        code = app.finish()
        if code != 0:
            raise SystemExit("%s: quiz-app ended with %d: %s" % (prefix, code, app.stderr))
    finally:
        shutil.rmtree(edition.folder, ignore_errors=True)


def main():
    quizapp.APP = sys.argv[1] if len(sys.argv) > 1 else "quiz-app"
    out = sys.argv[2] if len(sys.argv) > 2 else HERE
    os.makedirs(out, exist_ok=True)
    for folder in EDITIONS:
        take(folder, out)
        print("screenshots of", folder)
    for size in OTHER_SIZES:
        take("norda", out, size)
        print("screenshots of norda at", size)


if __name__ == "__main__":
    main()
