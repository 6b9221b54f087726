"""Quizzes from the first question to the stored result, leaving a quiz,
and the results overview."""

import json
import os
import struct
import zlib

from quizapp import App, Edition, button, check, near, read_png

LEAVE_WARNING = ("Let op! Als je stopt, gaan de resultaten verloren.\n\n"
                 "Weet je zeker dat je wilt stoppen?")
AUTO_NEXT_SECONDS = 2.0


def start_quiz(edition, theme, quiz, name="Anna", *extra):
    app = App(edition, *extra)
    app.send("type " + name)
    app.click("Start")
    app.click(theme)
    app.click(quiz, settle=30)
    return app


def position(dump):
    return next((t for t in dump["texts"] if t.startswith("vraag ")), None)


def answer(app, right=True, typed=None):
    """Answers the question on screen and waits for what comes next."""
    dump = app.dump()
    content = app.edition.content
    question = content.question_on_screen(dump)
    if content.kind(question) == "meerkeuze":
        app.click(content.right_answer(question) if right else content.wrong_option(question), settle=0)
        if right:
            app.send("wait %.2f" % (AUTO_NEXT_SECONDS + 0.4))
        else:
            app.send("frames 5")
            app.click("Verder", settle=30)
    else:
        text = typed if typed is not None else (content.right_answer(question) if right else "xxxxxxxx")
        app.send("type " + text)
        app.send("key enter")
        app.send("frames 5")
        app.click("Verder", settle=30)
    return question


def stored(app, quiz_id):
    value = app.prefs().get("chapter_%d_result" % quiz_id)
    return json.loads(value) if value is not None else None


def case_norda_chapter_quiz_all_right():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken")
        first = app.dump()
        check(first["panels"] == ["QuestionPanel"], "the quiz opens its first question")
        check("H1 Breuken" in first["texts"] and "vraag 1 van 7" in first["texts"],
              "title and position: %r" % first["texts"])
        seen = set()
        for i in range(7):
            check(position(app.dump()) == "vraag %d van 7" % (i + 1), "question %d" % (i + 1))
            seen.add(answer(app))
        check(len(seen) == 7, "seven different questions")
        result = app.dump()
        check(result["panels"] == ["ResultPanel"], "the result screen: %r" % result["panels"])
        texts = result["texts"]
        for expected in ["H1 Breuken", "10,0", "Goed", "7 uit 7\nvragen\ngoed"]:
            check(expected in texts, "%r on the result screen: %r" % (expected, texts))
        check("Anna, uitstekend gedaan! Als je de antwoorden niet hebt gegokt maar echt wist, "
              "beheers je de lesstof waarschijnlijk goed." in texts, "the explanation: %r" % texts)
        check(stored(app, 21) == {"totalQuestions": 7, "correctAnswers": 7}, "the stored result")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_norda_chapter_quiz_some_wrong_and_open_answers():
    """One wrong option; typed answers within two edits count, beyond do not."""
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken", "<b>Bo</b>")
        wrong_options = 0
        for _ in range(7):
            question = edition.content.question_on_screen(app.dump())
            if "onder de breukstreep" in question:
                answer(app, typed="nomer")  # one edit from "noemer": right
            elif "boven de breukstreep" in question:
                answer(app, typed="tlr")  # three edits from "teller": wrong
            else:
                answer(app, right=wrong_options >= 1)
                wrong_options += 1
        texts = app.dump()["texts"]
        # 5 of 7: the wrong option, the open answer beyond two edits.
        for expected in ["6,2", "Matig", "5 uit 7\nvragen\ngoed"]:
            check(expected in texts, "%r on the result screen: %r" % (expected, texts))
        check(any(t.startswith("<b>Bo</b>, neem de lesstof") for t in texts),
              "the name is shown as typed, not as markup: %r" % texts)
        check(stored(app, 21) == {"totalQuestions": 7, "correctAnswers": 5}, "the stored result")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def marks(rows):
    """Counts of red and green status-icon pixels in the answer buttons' icon column."""
    red = green = 0
    for y in range(230, 860):
        for x in range(50, 84):
            if near(rows[y][x], "#cc1a1a", 30):
                red += 1
            elif near(rows[y][x], "#46802a", 30):
                green += 1
    return red, green


def verder_count(dump):
    return sum(1 for b in dump["buttons"] if b["text"] == "Verder")


def case_multiple_choice_marks_and_continue():
    edition = Edition()
    shots = os.path.join(edition.folder, "shots")
    try:
        app = start_quiz(edition, "Rekenen", "Procenten", "Anna", "--screenshot-dir", shots)
        app.send("screenshot before.png")
        question = edition.content.question_on_screen(app.dump())
        app.click(edition.content.wrong_option(question), settle=0)
        app.send("wait 3")
        app.send("screenshot wrong.png")
        waiting = app.dump()
        check(position(waiting) == "vraag 1 van 7" and question in waiting["texts"],
              "a wrong option waits for Verder")
        verder = button(waiting, "Verder")
        check(verder is not None and verder["interactable"], "Verder is offered")
        app.click("Verder", settle=30)
        second = app.dump()
        check(position(second) == "vraag 2 van 7", "Verder moves on: %r" % second["texts"])

        # The frozen copy of question 1 (with its Verder) stays off-screen until
        # the next slide, so count the continue buttons instead of looking for one.
        verders = verder_count(second)
        question = edition.content.question_on_screen(second)
        app.click(edition.content.right_answer(question), settle=0)
        app.send("wait 1.5")
        judged = app.dump()
        check(position(judged) == "vraag 2 van 7", "a right option stays for two seconds")
        check(verder_count(judged) == verders, "and offers no Verder")
        app.send("wait 0.8")
        check(position(app.dump()) == "vraag 3 van 7", "then moves on by itself")
        check(app.finish() == 0, "quits cleanly")

        check(marks(read_png(os.path.join(shots, "before.png"))) == (0, 0), "no marks before")
        red, green = marks(read_png(os.path.join(shots, "wrong.png")))
        check(red > 50 and green > 50, "both the wrong and the right mark show: %d %d" % (red, green))
    finally:
        edition.remove()


def case_talma_practice_test_percentage():
    edition = Edition("TALMA_ONE")
    try:
        app = start_quiz(edition, "Rekenen", "Oefentoets")
        check("Oefentoets Rekenen" in app.dump()["texts"], "the practice test's title")
        for i in range(15):
            check(position(app.dump()) == "vraag %d van 15" % (i + 1), "question %d" % (i + 1))
            answer(app, right=i < 10)
        texts = app.dump()["texts"]
        for expected in ["Oefentoets Rekenen", "67%", "10 uit 15\nvragen\ngoed"]:
            check(expected in texts, "%r on the result screen: %r" % (expected, texts))
        check(not any(w in texts for w in ["Goed", "Matig", "Voldoende"]), "no grade word")
        check(stored(app, 1000002) == {"totalQuestions": 15, "correctAnswers": 10}, "stored")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_leaving_a_quiz_asks_first():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Meten")
        question = edition.content.question_on_screen(app.dump())
        app.send("key escape 4")
        app.send("frames 20")
        asked = app.dump()
        check(asked["panels"] == ["QuestionPanel", "ChoicePanel"], "the dialog: %r" % asked["panels"])
        check(LEAVE_WARNING in asked["texts"], "the warning text")
        app.click("Nee", settle=30)
        kept = app.dump()
        check(kept["panels"] == ["QuestionPanel"] and question in kept["texts"],
              "Nee keeps the question: %r" % kept["panels"])

        app.click("Thema's")
        check(app.dump()["panels"] == ["QuestionPanel", "ChoicePanel"], "a footer button asks too")
        app.click("Ja", settle=30)
        check(app.dump()["panels"] == ["ThemePanel"], "Ja goes where the button pointed")
        check(stored(app, 23) is None, "nothing stored after leaving")

        app.click("Rekenen")
        app.click("Meten", settle=30)
        app.send("key escape")
        app.send("frames 20")
        app.click("Ja", settle=30)
        check(app.dump()["panels"] == ["ChapterPanel"], "the back key leads to the chapters")
        check(stored(app, 23) is None, "still nothing stored")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def overview_scores(dump, names):
    texts = dump["texts"]
    return {n: texts[texts.index(n) + 1] for n in names if n in texts}


def case_results_overview_and_restart():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken")
        for _ in range(7):
            answer(app)
        app.click("Thema's")
        app.click("Rekenen")
        app.click("Procenten", settle=30)
        for i in range(7):
            answer(app, right=i < 6)
        check(app.finish() == 0, "first run")

        # A new run: the results are still there.
        app = App(edition)
        app.click("Resultaten")
        overview = app.dump()
        check(overview["panels"] == ["ResultsOverviewPanel"], "the overview")
        # Rekenen: mean of 10,0 and 8,1; the other themes have no results.
        scores = overview_scores(overview, ["Rekenen", "Taal", "Natuur"])
        check(scores == {"Rekenen": "9,1", "Taal": "0,0", "Natuur": "0,0"}, "averages: %r" % scores)
        check("H1 Breuken" not in overview["texts"], "themes start folded")

        app.click("Rekenen")
        unfolded = app.dump()
        texts = unfolded["texts"]
        check(overview_scores(unfolded, ["H1 Breuken", "H2 Procenten"]) ==
              {"H1 Breuken": "10,0", "H2 Procenten": "8,1"}, "last scores: %r" % texts)
        rows = [t for t in texts if t.startswith("H") and t[1].isdigit() or t.startswith("Oefentoets")]
        check(rows == ["H1 Breuken", "H2 Procenten", "H3 Meten", "Oefentoets Rekenen"],
              "every quiz, the practice test last: %r" % rows)
        meten = texts.index("H3 Meten")
        check(texts[meten + 1] == "Oefentoets Rekenen", "a quiz without a result shows no score")

        app.click("Rekenen")
        check("H1 Breuken" not in app.dump()["texts"], "a second tap folds it again")
        app.click("Rekenen")
        app.click("H1 Breuken", settle=30)
        again = app.dump()
        check(again["panels"] == ["QuestionPanel"] and "vraag 1 van 7" in again["texts"],
              "a quiz starts again from the overview")
        for i in range(7):
            answer(app, right=i < 3)
        check(stored(app, 21) == {"totalQuestions": 7, "correctAnswers": 3}, "replaced")
        app.send("key q")
        app.send("frames 20")
        app.click("Ja")
        check(app.prefs() == {}, "Q and Ja clear the results with the name")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def leaf_pixels(rows):
    return sum(1 for row in rows[200:860] for p in row if near(p, "#2e7d32", 25))


def case_picture_and_article_questions_in_a_short_chapter():
    """Planten has 3 questions, fewer than a chapter quiz takes: the quiz runs
    them all, and its result has no table score (all right scores 1)."""
    edition = Edition()
    shots = os.path.join(edition.folder, "shots")
    try:
        app = start_quiz(edition, "Natuur", "Planten", "Anna", "--screenshot-dir", shots)
        kinds = []
        for i in range(3):
            dump = app.dump()
            check(position(dump) == "vraag %d van 3" % (i + 1), "question %d of 3" % (i + 1))
            question = edition.content.question_on_screen(dump)
            if "tekening" in question:
                app.send("frames 5")
                app.send("screenshot picture.png")
                kinds.append("picture")
            elif "artikel" in question:
                check("Planten maken suiker" in dump["texts"] and "Bron: Natuurboek" in dump["texts"],
                      "the article with its source: %r" % dump["texts"])
                kinds.append("article")
            else:
                kinds.append("plain")
            answer(app)
        check(sorted(kinds) == ["article", "picture", "plain"], "every kind came: %r" % kinds)
        result = app.dump()
        check(result["panels"] == ["ResultPanel"] and "3 uit 3\nvragen\ngoed" in result["texts"],
              "the result of the short quiz: %r" % result["texts"])
        check("1,0" in result["texts"], "no table score for 3 questions: %r" % result["texts"])
        check(app.finish() == 0, "quits cleanly")
        check(leaf_pixels(read_png(os.path.join(shots, "picture.png"))) > 2000,
              "the picture is drawn")
    finally:
        edition.remove()


def case_a_huge_picture_is_refused_and_the_quiz_goes_on():
    """A picture whose header claims 27000 x 27000 pixels (a few bytes on
    disk) is refused with a warning naming it, before any decoding; the
    question shows without it and the quiz runs to its result."""
    edition = Edition()
    try:
        header = b"IHDR" + struct.pack(">II", 27000, 27000) + bytes([8, 6, 0, 0, 0])
        picture = os.path.join(edition.root, "Pictures", "blad.png")
        with open(picture, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + header +
                    struct.pack(">I", zlib.crc32(header)))
        app = start_quiz(edition, "Natuur", "Planten", "Anna")
        for i in range(3):
            dump = app.dump()
            check(position(dump) == "vraag %d van 3" % (i + 1), "question %d of 3" % (i + 1))
            if "tekening" in edition.content.question_on_screen(dump):
                app.send("frames 5")
            answer(app)
        check(app.dump()["panels"] == ["ResultPanel"], "the quiz reaches its result")
        check(app.finish() == 0, "quits cleanly")
        warnings = [line for line in app.stderr.splitlines() if "blad.png" in line]
        check(any("27000 x 27000" in line for line in warnings),
              "a warning names the picture and its size: %r" % app.stderr)
    finally:
        edition.remove()


def case_a_typed_answer_is_judged_in_words_and_a_typo_shows_the_spelling():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken")
        content = edition.content
        # The open questions in turn: one with a typing error, one exact, one wrong.
        ways = [("typo", "Goed! Zo schrijf je het: %s"), ("exact", "Goed"), ("wrong", "Fout")]
        for run in range(2):  # the chapter has two open questions: "Opnieuw" for the third
            if run:
                app.send("frames 30")
                app.click_in_view("Opnieuw", settle=30)
            for _ in range(7):
                dump = app.dump()
                question = content.question_on_screen(dump)
                if content.kind(question) != "open" or not ways:
                    answer(app)
                    continue
                way, words = ways.pop(0)
                right = content.right_answer(question)
                typed = {"typo": right[:-1], "exact": right, "wrong": "xxxxxxxx"}[way]
                app.send("type " + typed)
                app.send("key enter")
                app.send("frames 5")
                judged = app.dump()["texts"]
                expected = words % right if "%s" in words else words
                check(expected in judged, "%s: %r in %r" % (way, expected, judged))
                check(("Goed antwoord: " + right in judged) == (way == "wrong"),
                      "%s: the right answer under a wrong one only: %r" % (way, judged))
                app.click("Verder", settle=30)
        check(not ways, "the chapter had too few open questions: %r left" % ways)
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


NOT_SAVED = "Je resultaat kon niet worden bewaard."


def case_a_result_that_cannot_be_kept_says_so_and_is_kept_at_the_next_save():
    edition = Edition()
    try:
        # A file where the data folder belongs: no save can go through.
        with open(edition.data, "w") as f:
            f.write("in the way")
        app = start_quiz(edition, "Rekenen", "Breuken")
        for _ in range(7):
            answer(app)
        result = app.dump()
        check(result["panels"] == ["ResultPanel"], "the result screen: %r" % result["panels"])
        check(NOT_SAVED in result["texts"] and "10,0" in result["texts"],
              "the result and that it was not kept: %r" % result["texts"])

        # Once the folder can be made, the next save keeps what the failed ones held.
        os.remove(edition.data)
        app.click_in_view("Opnieuw", settle=30)
        for i in range(7):
            answer(app, right=i < 3)
        again = app.dump()
        check(again["panels"] == ["ResultPanel"] and NOT_SAVED not in again["texts"],
              "kept this time: %r" % again["texts"])
        check(app.finish() == 0, "quits cleanly")
        prefs = App(edition).prefs()
        # The answers' history lives beside the results under keys of its own.
        history = [k for k in prefs if k.startswith("history_question_")]
        check({k: v for k, v in prefs.items() if not k.startswith("history_")}
              == {"PlayerName": "Anna",
                  "chapter_21_result": '{"totalQuestions":7,"correctAnswers":3}'},
              "the name typed while saving failed is stored too")
        check(len(history) == 7, "and every answer's history: %r" % history)
    finally:
        edition.remove()


# The data folder is made unreachable on the native file system.
case_a_result_that_cannot_be_kept_says_so_and_is_kept_at_the_next_save.native_only = True
