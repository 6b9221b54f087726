"""Layout cases: every shipped question at four screen sizes, through `layout`.

A label that is cut off (by its own box, a mask, the screen edge or a panel
drawn over it) or a "Verder" that a tap cannot reach fails the walk.
"""

import concurrent.futures
import csv
import glob
import json
import os
import re
import shutil
import tempfile

import quizapp
from quizapp import App, Content, Failure, check

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SIZES = ["360x640", "540x960", "1080x2340", "960x540"]
EDITIONS = ["norda", "talma-one", "talma-two"]
WRONG_TYPED = "qqqq"


class WholeChapters:
    """A copy of a resources folder whose chapter quizzes ask every question of their chapter."""

    def __init__(self, root):
        self.folder = tempfile.mkdtemp(prefix="quiz-layout-")
        self.root = os.path.join(self.folder, "resources")
        self.data = os.path.join(self.folder, "data")
        shutil.copytree(root, self.root)
        for path in glob.glob(os.path.join(self.root, "ApplicationConfig", "*.json")):
            with open(path, encoding="utf-8") as f:
                asset = json.load(f)
            if asset.get("type") == "ApplicationProfile":
                asset["questionsPerChapter"] = 100000
                with open(path, "w", encoding="utf-8") as f:
                    json.dump(asset, f)
        self.content = Content(self.root)

    def rows(self, name):
        with open(os.path.join(self.root, "Database", name + ".csv"), newline="",
                  encoding="utf-8-sig") as f:
            return [[cell.strip() for cell in row] for row in csv.reader(f) if row]

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def layout(app, where):
    """The layout line, after checking that no label is cut off."""
    report = app.read_line("layout")
    clipped = [label for label in report["labels"] if label["clipped"]]
    check(not clipped, "%s: labels cut off: %s" % (where, json.dumps(clipped, ensure_ascii=False)))
    return report


def reachable_verder(app, where):
    report = layout(app, where)
    verder = [b for b in report["buttons"] if b["text"] == "Verder" and b["interactable"]]
    check(verder, "%s: no \"Verder\" after a wrong answer" % where)
    check(all(b["reachable"] for b in verder),
          "%s: \"Verder\" cannot be tapped: %s" % (where, verder))
    x, y, w, h = verder[0]["rect"]
    size = report["size"]
    check(y >= 0 and y + h <= size[1], "%s: \"Verder\" is not whole on the screen: %s" % (where, verder))


def click(app, text, settle):
    app.click_in_view(text, settle)


def walk_chapter(app, edition, where_chapter):
    seen = []
    while True:
        dump = app.dump()
        position = quizapp.position_of(dump)
        if position is None:
            break
        question = edition.content.question_on_screen(dump)
        qid = edition.content.questions[question][1]
        where = "%s, question %d (%s)" % (where_chapter, qid, position)
        check(qid not in seen, "%s: asked twice" % where)
        seen.append(qid)
        layout(app, where)
        if edition.content.kind(question) == "meerkeuze":
            options = edition.content.options.get(qid, [])
            right = edition.content.right_option.get(qid)
            wrong = [o for o in options if o != right]
            if not wrong:
                click(app, right, 0)
                app.send("wait 2.6")
                continue
            click(app, wrong[0], 24)
        else:
            app.scroll_question_to_end()
            app.send("type " + WRONG_TYPED)
            app.send("key enter")
            app.send("frames 24")
        reachable_verder(app, where)
        click(app, "Verder", 18)
    return seen


def walk(edition_folder, size):
    edition = WholeChapters(os.path.join(REPO, "assets", edition_folder))
    where_size = "%s at %s" % (edition_folder, size)
    try:
        app = App(edition, "--size", size, seed=1)
        layout(app, where_size + ", login")
        app.send("type Sanne")
        click(app, "Start", 18)
        themes = {row[0]: row[1] for row in edition.rows("Themes")}
        chapters = edition.rows("Chapters")
        asked = set()
        for theme_id, theme in themes.items():
            for chapter in [c for c in chapters if c[2] == theme_id]:
                layout(app, where_size + ", themes")
                click(app, theme, 18)
                layout(app, "%s, chapters of %s" % (where_size, theme))
                click(app, chapter[1], 18)
                where = "%s, %s" % (where_size, chapter[1])
                asked.update(walk_chapter(app, edition, where))
                layout(app, where + ", result")
                # Every answer wrong: the review shows every right answer too.
                click(app, "Bekijk je antwoorden", 18)
                layout(app, where + ", review")
                app.send("key escape")
                app.send("frames 18")
                click(app, "Thema's", 18)
        expected = {qid for _, qid in edition.content.questions.values()}
        check(asked >= expected, "%s: never asked %s" % (where_size, sorted(expected - asked)))
        code = app.finish()
        check(code == 0, "%s: quiz-app ended with %d: %s" % (where_size, code, app.stderr))
    finally:
        edition.remove()


def case_every_shipped_question_fits_at_four_sizes():
    runs = [(e, s) for e in EDITIONS for s in SIZES]
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        futures = {pool.submit(walk, e, s): (e, s) for e, s in runs}
        for future in concurrent.futures.as_completed(futures):
            try:
                future.result()
            except Failure as failure:
                failures.append(str(failure))
    check(not failures, "\n".join(failures))
