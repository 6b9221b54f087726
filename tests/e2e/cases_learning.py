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
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_a_blank_name_starts_the_explanation_with_the_sentence():
    edition = Edition()
    try:
        app = App(edition)
        app.click("Start")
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
