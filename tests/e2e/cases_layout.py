"""Layout cases: every shipped question at every screen size, through `layout`.

A label that is cut off (by its own box, a mask, the screen edge or a panel
drawn over it), a button that a tap at its reported point does not act on, a
"Verder" out of view, feedback scrolled away or a result screen that needs
scrolling fails the walk.
"""

import concurrent.futures
import csv
import glob
import json
import os
import re
import shutil
import struct
import tempfile
import zlib

import quizapp
import editions  # noqa: E402  (tools/, on the path through quizapp)
from quizapp import App, Content, Failure, check

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SIZES = ["360x640", "540x960", "1080x2340", "960x540", "768x1024", "1366x768", "1024x768"]
# Wide screens: every option and "Verder" show without scrolling.
UNSCROLLED = {"960x540", "1366x768", "1024x768"}
EDITIONS = editions.folders()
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


# On the smallest phone a tap target is at least this many CSS pixels high.
MIN_TARGET = 48


def layout(app, where):
    """The layout line, after checking that no label is cut off and, on the smallest phone,
    that every button a tap reaches is high enough for a finger."""
    report = app.read_line("layout")
    clipped = [label for label in report["labels"] if label["clipped"]]
    check(not clipped, "%s: labels cut off: %s" % (where, json.dumps(clipped, ensure_ascii=False)))
    if report["size"] == [360, 640]:
        small = [b for b in report["buttons"] if b["reachable"] and b["rect"][3] < MIN_TARGET - 0.5]
        check(not small, "%s: tap targets under %d px high: %s" % (where, MIN_TARGET, small))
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


def in_view(report, rect):
    """Whether a rectangle lies whole between the question screen's top block (or the
    header) and the footer."""
    position = next((l for l in report["labels"] if l["text"].startswith("vraag ")), None)
    footer = next(b for b in report["buttons"] if b["text"] == "Resultaten")
    top = position["rect"][1] + position["rect"][3] if position else 0
    bottom = footer["rect"][1] - 4
    x, y, w, h = rect
    return y >= top - 0.5 and y + h <= bottom + 0.5


def check_in_view(report, texts, where, what):
    for text in texts:
        found = [b for b in report["buttons"] if b["text"] == text]
        check(found and in_view(report, found[-1]["rect"]) and found[-1]["reachable"],
              "%s: %s: %r is not in view: %s" % (where, what, text, found))


def check_result_fits(app, where):
    """The title, the score, the explanation and both buttons in view without scrolling,
    the screen at its top; then a drag upwards, which the next result must not keep."""
    report = layout(app, where)
    check_in_view(report, ["Bekijk je antwoorden", "Opnieuw"], where, "the result")
    header = next(l for l in report["labels"] if l["text"] == "Je resultaat")
    footer = next(b for b in report["buttons"] if b["text"] == "Resultaten")
    for label in report["labels"]:
        if label is header or label["text"] in ("Thema's", "Resultaten"):
            continue
        x, y, w, h = label["rect"]
        check(y >= header["rect"][1] + header["rect"][3] - 0.5 and y + h <= footer["rect"][1],
              "%s: %r is not in view between the header and the footer: %s"
              % (where, label["text"], label["rect"]))
    width, height = report["size"]
    app.send("drag %d %d 0 %d" % (width - 8, height // 2, -height // 3))
    app.send("frames 20")


def click(app, text, settle):
    app.click_in_view(text, settle)


def answered(app):
    """Whether the options on screen have stopped taking taps (an answer was taken)."""
    dump = app.dump()
    options = [b for b in dump["buttons"]
               if b["text"] not in ("", "Thema's", "Resultaten", "Verder")]
    return not any(b["interactable"] for b in options)


def walk_chapter_step(app, edition, where_chapter, shipped=True):
    """Answers the question on screen wrong and goes on, by real taps where `layout` says they
    reach, checked by what they did; its id, in a list."""
    dump = app.dump()
    question = edition.content.question_on_screen(dump)
    qid = edition.content.questions[question][1]
    position = quizapp.position_of(dump)
    where = "%s, question %d (%s)" % (where_chapter, qid, position)
    report = layout(app, where)
    unscrolled = shipped and report_size(report) in UNSCROLLED
    if edition.content.kind(question) == "meerkeuze":
        options = edition.content.options.get(qid, [])
        right = edition.content.right_option.get(qid)
        wrong = [o for o in options if o != right]
        if unscrolled:
            check_in_view(report, options, where, "before answering")
        if not wrong:
            app.tap_in_view(right, 0)
            app.send("wait 2.6")
            check(quizapp.position_of(app.dump()) != position,
                  "%s: the tap on %r did not answer" % (where, right))
            return [qid]
        app.tap_in_view(wrong[0], 24)
        check(answered(app), "%s: the tap on %r did not answer" % (where, wrong[0]))
        # The scroll that brings "Verder" in keeps the feedback in view: the pick too
        # where all three fit (always on the wide screens).
        after = app.read_line("layout")
        check_in_view(after, [right, "Verder"], where, "after a wrong answer")
        if unscrolled:
            check_in_view(after, options, where, "after a wrong answer")
        elif feedback_fits(after, [wrong[0], right, "Verder"]):
            check_in_view(after, [wrong[0]], where, "after a wrong answer")
    else:
        if not unscrolled:
            app.scroll_question_to_end()
        app.send("type " + WRONG_TYPED)
        app.send("key enter")
        app.send("frames 24")
    reachable_verder(app, where)
    app.tap_in_view("Verder", 18)
    check(quizapp.position_of(app.dump()) != position,
          "%s: the tap on \"Verder\" did not go on" % where)
    return [qid]


def report_size(report):
    return "%dx%d" % tuple(report["size"])


def feedback_fits(report, texts):
    """Whether the buttons showing `texts` would fit in view together."""
    rects = [next(b for b in report["buttons"] if b["text"] == t)["rect"] for t in texts]
    top = min(r[1] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    position = next((l for l in report["labels"] if l["text"].startswith("vraag ")), None)
    footer = next(b for b in report["buttons"] if b["text"] == "Resultaten")
    room = footer["rect"][1] - 4 - (position["rect"][1] + position["rect"][3])
    return bottom - top <= room - 24


def walk_chapter(app, edition, where_chapter):
    seen = []
    while quizapp.position_of(app.dump()) is not None:
        qid = walk_chapter_step(app, edition, where_chapter)[0]
        check(qid not in seen, "%s: question %d asked twice" % (where_chapter, qid))
        seen.append(qid)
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
                check_result_fits(app, where + ", result")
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


def case_every_shipped_question_fits_at_every_size():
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


LONG_THEME = "Maatschappijleer, burgerschap en de democratische rechtsstaat in Nederland"
LONG_CHAPTER = "Hoofdstuk met een uitzonderlijk lange naam die op geen enkele tegel in één regel past"
ARTICLE = "\n".join(
    "Alinea %d. De gemeenteraad vergadert in het openbaar, zodat iedere inwoner kan zien hoe "
    "besluiten worden genomen en wie waarvoor stemt. Zo blijft de macht controleerbaar." % i
    for i in range(1, 9))


def write_png(path, width, height, rgb):
    """A plain RGB PNG of one colour."""
    row = b"\x00" + bytes(rgb) * width
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(row * height)))
        f.write(chunk(b"IEND", b""))


COMPOUNDS = ["Maatschappijwetenschappen", "Arbeidsongeschiktheidsverzekering",
             "Kinderopvangtoeslagaanvraagformulier", "Ziektekostenverzekeringspremie"]
# Longer than any shipped explanation, with long compounds.
EXPLANATION = (
    "De arbeidsongeschiktheidsverzekering hoort bij de werknemersverzekeringen: wie door "
    "ziekte niet kan werken, krijgt een uitkering. De werkgeversbijdrage aan de "
    "sociale zekerheid betaalt die mee, net als de werkloosheidsverzekering.")


def awkward_edition():
    """The fixture with a theme and chapter of long names, sixteen themes in all (dots),
    and a chapter of six and five long options, a long article, a tall picture, and long
    compounds in a question, its options and its long explanation."""
    edition = quizapp.Edition()
    database = os.path.join(edition.root, "Database")

    def append(table, rows):
        with open(os.path.join(database, table + ".csv"), "a", newline="", encoding="utf-8") as f:
            csv.writer(f, lineterminator="\n").writerows(rows)

    append("Themes", [[4, LONG_THEME, "#37474f", 4]] +
           [[t, "Thema %d" % t, "#5d4037", t] for t in range(5, 17)])
    append("Chapters", [[41, LONG_CHAPTER, 4, 1]])
    option = "Een antwoord dat zo lang is dat het op een smalle telefoon over drie regels loopt (%d)"
    append("Questions", [
        [4101, 41, "standaard", "Welke van deze zes is het goede antwoord?", "", "", "", "", 1,
         "meerkeuze"],
        [4102, 41, "standaard", "En welke van deze vijf?", "", "", "", "", 2, "meerkeuze"],
        [4103, 41, "artikel", "Waarom vergadert de gemeenteraad in het openbaar?",
         "De gemeenteraad", ARTICLE, "Lesboek", "", 3, "open"],
        [4104, 41, "afbeelding", "Wat zie je op deze hoge tekening?", "", "", "",
         "Pictures\\toren", 4, "meerkeuze"],
        [4105, 41, "standaard", "Welke regeling hoort bij de werknemersverzekeringen en de "
         "Maatschappijwetenschappen?", "", "", "", "", 5, "meerkeuze", EXPLANATION],
    ])
    append("AnswersClosed",
           [[41010 + i, 4101, option % i, 1 if i == 6 else 0] for i in range(1, 7)] +
           [[41020 + i, 4102, option % i, 1 if i == 5 else 0] for i in range(1, 6)] +
           [[41041, 4104, "Een toren", 1], [41042, 4104, "Een brug", 0]] +
           [[41050 + i, 4105, word, 1 if i == 2 else 0] for i, word in enumerate(COMPOUNDS, 1)])
    append("AnswersOpen", [[41031, 4103, "controle"]])
    write_png(os.path.join(edition.root, "Pictures", "toren.png"), 120, 480, (90, 120, 160))
    edition.content = Content(edition.root)
    return edition


def picture_button(report):
    """The picture: the one button without a label, taller than wide."""
    return next(b for b in report["buttons"] if b["text"] == "" and b["rect"][3] > b["rect"][2])


def check_picture_viewer(app, where):
    report = app.read_line("layout")
    x, y, w, h = picture_button(report)["rect"]
    app.send("tap %d %d" % (x + w / 2, y + min(h / 2, 40)))
    app.send("frames 2")
    shown = app.read_line("layout")
    check(not any(b["reachable"] for b in shown["buttons"] if b["text"]),
          "%s: the full-screen picture covers the answers: %s" % (where, shown["buttons"]))
    app.send("tap 10 10")
    app.send("frames 2")
    closed = app.read_line("layout")
    check(any(b["reachable"] for b in closed["buttons"] if b["text"] == "Een toren"),
          "%s: a tap closes the picture" % where)
    app.send("tap %d %d" % (x + w / 2, y + min(h / 2, 40)))
    app.send("frames 2")
    app.send("key escape")
    app.send("frames 20")
    dump = app.dump()
    check(dump["panels"] == ["QuestionPanel"],
          "%s: the back key closes the picture and stays in the quiz: %s" % (where, dump["panels"]))
    check(any(b["reachable"] for b in app.read_line("layout")["buttons"] if b["text"] == "Een toren"),
          "%s: the answers are back" % where)


def walk_awkward(size):
    edition = awkward_edition()
    where = "awkward content at %s" % size
    try:
        app = App(edition, "--size", size)
        app.send("type Anna")
        click(app, "Start", 18)
        layout(app, where + ", themes")
        click(app, LONG_THEME, 18)
        layout(app, where + ", chapters")
        click(app, LONG_CHAPTER, 18)
        seen = []
        while quizapp.position_of(app.dump()) is not None:
            question = edition.content.question_on_screen(app.dump())
            if "hoge tekening" in question and not seen.count(4104):
                check_picture_viewer(app, where)
            seen += walk_chapter_step(app, edition, where, shipped=False)
        check(sorted(seen) == [4101, 4102, 4103, 4104, 4105], "%s: asked %s" % (where, seen))
        check_result_fits(app, where + ", result")
        # The overview with the long theme opened on its long chapter.
        click(app, "Resultaten", 18)
        click(app, LONG_THEME, 18)
        report = layout(app, where + ", results overview")
        check(any(LONG_CHAPTER in l["text"] for l in report["labels"]),
              "%s: the overview lists the chapter" % where)
        check(app.finish() == 0, "%s: quits cleanly" % where)
    finally:
        edition.remove()


def case_long_names_many_options_a_long_article_and_a_tall_picture_fit():
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for future in [pool.submit(walk_awkward, size) for size in SIZES]:
            try:
                future.result()
            except Failure as failure:
                failures.append(str(failure))
    check(not failures, "\n".join(failures))


COMPOUNDS = ["Maatschappijwetenschappen", "Ontwikkelingssamenwerking",
             "Arbeidsongeschiktheidsverzekering", "Natuurwetenschappen"]


def compound_edition():
    """The fixture with a theme, a chapter, a question, its options and its explanation made of
    long Dutch compounds."""
    edition = quizapp.Edition()
    database = os.path.join(edition.root, "Database")

    def append(table, rows):
        with open(os.path.join(database, table + ".csv"), "a", newline="", encoding="utf-8") as f:
            csv.writer(f, lineterminator="\n").writerows(rows)

    append("Themes", [[4, COMPOUNDS[0], "#37474f", 4]])
    append("Chapters", [[41, "Arbeidsongeschiktheidsverzekeringen", 4, 1]])
    append("Questions", [[4101, 41, "standaard", "Bij welk vak horen Maatschappijwetenschappen?",
                          "", "", "", "", 1, "meerkeuze",
                          "Ontwikkelingssamenwerking en Arbeidsongeschiktheidsverzekeringen horen "
                          "bij Maatschappijwetenschappen."]])
    append("AnswersClosed", [[41010 + i, 4101, word, 1 if i == 1 else 0]
                             for i, word in enumerate(COMPOUNDS, 1)])
    edition.content = Content(edition.root)
    return edition


def walk_compounds(size):
    edition = compound_edition()
    where = "long compounds at %s" % size
    try:
        app = App(edition, "--size", size)
        app.send("type Anna")
        click(app, "Start", 18)
        layout(app, where + ", themes")
        click(app, COMPOUNDS[0], 18)
        layout(app, where + ", chapters")
        click(app, "Arbeidsongeschiktheidsverzekeringen", 18)
        layout(app, where + ", question")
        click(app, COMPOUNDS[-1], 30)
        reachable_verder(app, where + ", wrong answer")
        check(app.finish() == 0, "%s: quits cleanly" % where)
    finally:
        edition.remove()


def case_long_compounds_break_at_hyphenation_points_and_fit():
    """A word cut between two letters counts as cut off in `layout`, so this fails where a
    compound breaks anywhere but at a hyphenation point."""
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for future in [pool.submit(walk_compounds, size) for size in SIZES]:
            try:
                future.result()
            except Failure as failure:
                failures.append(str(failure))
    check(not failures, "\n".join(failures))
