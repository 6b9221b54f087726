"""A stray key loses nothing, a leave lands where the quiz belongs, and a
pupil sees what went wrong: the answer field's focus, the leave dialog, the
explanation without a name, the right answer, the review and the retry."""

from cases_quiz import LEAVE_WARNING, answer, position, start_quiz, stored
from quizapp import App, Edition, button, check

UITSTEKEND = ("Uitstekend gedaan! Als je de antwoorden niet hebt gegokt maar echt wist, "
              "beheers je de lesstof waarschijnlijk goed.")


def until_open_question(app):
    """Answers multiple-choice questions right until an open one is on screen."""
    content = app.edition.content
    for _ in range(7):
        question = content.question_on_screen(app.dump())
        if content.kind(question) == "open":
            return question
        answer(app)
    raise AssertionError("no open question came")


def case_a_long_typed_answer_grows_the_field_and_stays_whole_in_view():
    """A phone 412 pixels wide: the answer wraps to a second line inside the field, nothing
    of it cut off, and the judgement still follows under the field."""
    long_answer = "belasting over de toegevoegde waarde"
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken", "Anna", "--size", "412x915")
        until_open_question(app)
        app.send("type belasting")
        app.send("frames 5")
        one = next(l for l in app.read_line("layout")["labels"] if l["text"] == "belasting")
        app.send("key backspace")
        app.send("type g " + long_answer[len("belasting "):])
        app.send("frames 5")
        report = app.read_line("layout")
        label = next(l for l in report["labels"] if l["text"] == long_answer)
        check(not label["clipped"], "the whole answer shows: %s" % label)
        x, y, w, h = label["rect"]
        check(h > 1.6 * one["rect"][3], "the answer takes a second line: %s, one line %s"
              % (label["rect"], one["rect"]))
        check(x >= 0 and x + w <= report["size"][0], "the answer stays on the screen: %s" % label)
        app.send("key enter")
        app.send("frames 10")
        judged = app.read_line("layout")
        mark = next(l for l in judged["labels"] if l["text"] == "Fout")
        check(mark["rect"][1] >= y + h, "the judgement under the grown field: %s" % mark)
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_an_open_question_takes_the_typing_and_q_is_a_letter():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken")
        until_open_question(app)
        opened = app.dump()
        check([f["focused"] for f in opened["fields"] if f["text"] == ""] == [True],
              "the empty answer field has the focus at once: %r" % opened["fields"])
        before = app.prefs()
        check(before.get("PlayerName") == "Anna", "the name is stored: %r" % before)
        app.send("type quasi")
        app.send("key q")
        app.send("frames 20")
        typed = app.dump()
        check(typed["panels"] == ["QuestionPanel"], "no dialog: %r" % typed["panels"])
        check({"text": "quasi", "focused": True} in typed["fields"],
              "the typing went into the answer: %r" % typed["fields"])
        check(app.prefs() == before, "the store is untouched")

        # Judged wrong: the first accepted answer shows under the field.
        question = edition.content.question_on_screen(typed)
        right = edition.content.right_answer(question)
        at = position(typed)
        app.send("key enter")
        app.send("frames 5")
        judged = app.dump()
        check("Goed antwoord: " + right in judged["texts"], "the right answer: %r" % judged["texts"])
        check(position(judged) == at, "Enter judged the answer and stays")
        app.send("key enter")
        app.send("frames 30")
        check(position(app.dump()) != at, "a second Enter moves on, as Verder does")

        # Judged right: no such line.
        until_open_question(app)
        question = edition.content.question_on_screen(app.dump())
        app.send("type " + edition.content.right_answer(question))
        app.send("key enter")
        app.send("frames 5")
        check(not any(t.startswith("Goed antwoord: ") for t in app.dump()["texts"]),
              "no right answer after a right one")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_the_answer_field_keeps_its_focus_after_nee():
    # Whichever way the dialog came (the back key, a footer button), "Nee"
    # returns to the answer as it was: still focused, so typing goes on.
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken")
        until_open_question(app)
        app.send("type ha")
        for ask, typed in (("key escape", "hal"), ("click Thema's", "half")):
            app.send(ask)
            app.send("frames 20")
            check(app.dump()["panels"] == ["QuestionPanel", "ChoicePanel"], "%s asks" % ask)
            app.click("Nee", settle=30)
            # Checked before typing: the driver's type would tap a field
            # that has lost its focus, as a pupil's keys would not.
            fields = app.dump()["fields"]
            check({"text": typed[:-1], "focused": True} in fields,
                  "after %s and Nee the answer keeps its focus: %r" % (ask, fields))
            app.send("type " + typed[-1])
            check({"text": typed, "focused": True} in app.dump()["fields"], "typing goes on")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_a_blank_name_starts_the_explanation_with_the_sentence():
    edition = Edition()
    try:
        app = App(edition)
        app.send("key enter")  # as "Start"
        app.send("frames 20")
        check(app.dump()["panels"] == ["ThemePanel"], "Enter on the login leads on")
        app.click("Rekenen")
        app.click("Breuken", settle=30)
        for _ in range(7):
            answer(app)
        texts = app.dump()["texts"]
        check(UITSTEKEND in texts, "no name, no comma, a capital: %r" % texts)
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_a_confirmed_leave_lands_on_the_chapters_of_the_quiz_theme():
    edition = Edition()
    try:
        # Rekenen's chapters were shown last; Taal's quiz starts from the overview.
        app = start_quiz(edition, "Rekenen", "Breuken")
        for _ in range(7):
            answer(app)
        app.click("Resultaten")
        app.click("Taal")
        app.click("H1 Spelling", settle=30)
        check(position(app.dump()) == "vraag 1 van 2", "Taal's quiz runs")
        app.send("key escape")
        app.send("frames 20")
        app.click("Ja", settle=30)
        chapters = app.dump()
        check(chapters["panels"] == ["ChapterPanel"], "the back key's panel: %r" % chapters["panels"])
        for expected in ["Taal", "Spelling", "Woordsoorten"]:
            check(expected in chapters["texts"], "%r on the chapter panel: %r"
                  % (expected, chapters["texts"]))
        check("Breuken" not in chapters["texts"], "no chapter of Rekenen: %r" % chapters["texts"])
        app.click("Oefentoets", settle=30)
        check("Oefentoets Taal" in app.dump()["texts"], "the practice test of Taal")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_a_quiz_that_ends_closes_the_leave_dialog():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Procenten")
        for _ in range(6):
            answer(app)
        question = edition.content.question_on_screen(app.dump())
        app.click(edition.content.right_answer(question), settle=0)
        app.send("key escape")
        app.send("frames 20")
        check(app.dump()["panels"] == ["QuestionPanel", "ChoicePanel"], "the leave dialog")
        app.send("wait 2.5")
        ended = app.dump()
        check(ended["panels"] == ["ResultPanel"], "only the result: %r" % ended["panels"])
        check(LEAVE_WARNING not in ended["texts"], "no warning left: %r" % ended["texts"])
        check(button(ended, "Ja") is None, "no button of the dialog")
        check(stored(app, 22) == {"totalQuestions": 7, "correctAnswers": 7}, "the result stands")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_the_review_lists_every_answer_after_a_mixed_quiz():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken")
        content = edition.content
        expected = []  # (question, given, right answer or None)
        wrong_options = 0
        for _ in range(7):
            question = content.question_on_screen(app.dump())
            if "onder de breukstreep" in question:
                answer(app, typed="nomer")  # within two edits: right
                expected.append((question, "nomer", None))
            elif "boven de breukstreep" in question:
                answer(app, typed="tlr")
                expected.append((question, "tlr", content.right_answer(question)))
            elif wrong_options < 2:
                given = content.wrong_option(question)
                answer(app, right=False)
                expected.append((question, given, content.right_answer(question)))
                wrong_options += 1
            else:
                answer(app)
                expected.append((question, content.right_answer(question), None))
        check("4 uit 7\nvragen\ngoed" in app.dump()["texts"], "three wrong of seven")

        app.click_in_view("Bekijk je antwoorden", settle=30)
        review = app.dump()
        check(review["panels"] == ["ReviewPanel"], "the review: %r" % review["panels"])
        texts = review["texts"]
        check("H1 Breuken" in texts, "the quiz's title")
        at = 0
        for number, (question, given, right) in enumerate(expected, 1):
            # Each card in order: number, question, the answer, then the mark.
            card = texts.index("Vraag %d" % number, at)
            check(texts[card + 1] == question, "question %d: %r" % (number, texts[card:card + 5]))
            check(texts[card + 2] == "Jouw antwoord: " + given, "answer %d: %r"
                  % (number, texts[card:card + 5]))
            rest = texts[card + 3:card + 5]
            if right is None:
                check(rest[0] == "Goed" or rest[1] == "Goed", "marked right %d: %r" % (number, rest))
                check(not any(t.startswith("Goed antwoord: ") for t in rest), "no right answer")
            else:
                check("Goed antwoord: " + right in rest and "Fout" in rest,
                      "marked wrong with the right answer %d: %r" % (number, rest))
            at = card + 1
        check(sum(t.startswith("Goed antwoord: ") for t in texts) == 3, "three right answers shown")

        app.send("key escape")
        app.send("frames 20")
        check(app.dump()["panels"] == ["ResultPanel"], "back returns to the result")
        app.click_in_view("Bekijk je antwoorden", settle=30)
        app.click("Terug")
        check(app.dump()["panels"] == ["ResultPanel"], "so does Terug")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_opnieuw_stores_the_new_result_under_the_same_key():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Breuken")
        first = []
        for _ in range(7):
            first.append(answer(app))
        check(stored(app, 21) == {"totalQuestions": 7, "correctAnswers": 7}, "the first result")
        app.click_in_view("Opnieuw", settle=30)
        again = app.dump()
        check(again["panels"] == ["QuestionPanel"] and "H1 Breuken" in again["texts"]
              and position(again) == "vraag 1 van 7", "the same quiz from the start")
        second = [answer(app, right=i < 3) for i in range(7)]
        check(second == first, "a chapter quiz keeps its questions")
        check(stored(app, 21) == {"totalQuestions": 7, "correctAnswers": 3}, "replaced")
        check(sorted(k for k in app.prefs() if k.endswith("_result")) == ["chapter_21_result"],
              "under the same key only")

        # A practice test draws afresh and stores under its theme's key.
        app.click("Thema's")
        app.click("Rekenen")
        app.click("Oefentoets", settle=30)
        for _ in range(15):
            answer(app)
        app.click_in_view("Opnieuw", settle=30)
        check("Oefentoets Rekenen" in app.dump()["texts"], "the practice test again")
        for _ in range(15):
            answer(app, right=False)
        check(stored(app, 1000002) == {"totalQuestions": 15, "correctAnswers": 0}, "replaced")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_chapter_tiles_show_their_last_score():
    edition = Edition()
    try:
        app = start_quiz(edition, "Rekenen", "Procenten")
        for i in range(7):
            answer(app, right=i < 5)
        app.click("Thema's")
        app.click("Rekenen")
        texts = app.dump()["texts"]
        names = ["Breuken", "Procenten", "Meten"]
        check(all(n in texts for n in names), "the chapter tiles: %r" % texts)
        tiles = texts[texts.index("Breuken"):]
        scores = [t for t in tiles if "," in t]
        check(scores == ["6,2"], "only Procenten has a badge, with its score: %r" % tiles)
        procenten = tiles.index("Procenten")
        check(tiles.index("6,2") > procenten and tiles.index("6,2") < tiles.index("Meten"),
              "on its own tile: %r" % tiles)
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()
