"""The question flow as a pupil plays it: real touches, clicks and keys, the
app's own clock, on a phone (360x640, touch, three device pixels a CSS
pixel) and a laptop (1366x768, mouse). No command here runs a frame."""

import csv
import os
import time

import quizapp
from live import LAPTOP, PHONE, Pupil
from quizapp import position_of

AUTO_NEXT = (2.0, 2.6)  # seconds from a right option's tap to the next question
LEAVE_WARNING = "Let op! Als je stopt, gaan de resultaten verloren."


def in_quiz(dump):
    return position_of(dump) is not None


def asking_to_leave(dump):
    return "ChoicePanel" in dump["panels"] and any(t.startswith(LEAVE_WARNING) for t in dump["texts"])


def focused_field(dump):
    return next((f for f in dump["fields"] if f["focused"]), None)


def say_no_and_stay(pupil, at, how):
    dump = pupil.until("the leave dialog after %s" % how, asking_to_leave)
    pupil.tap("Nee")
    dump = pupil.until("the question back after Nee", lambda d: d["panels"] == ["QuestionPanel"])
    pupil.expect(position_of(dump) == at, "Nee after %s stays at %s: %r" % (how, at, dump["texts"]))
    return dump


def answer_open(pupil, question, at, right):
    """Types the answer in two halves around the leave dialog's Nee, then Enter."""
    content = pupil.edition.content
    text = content.right_answer(question) if right else "xxxx"
    dump = pupil.until("the answer field's focus", focused_field)
    half = len(text) // 2
    pupil.type(text[:half])
    pupil.escape()
    dump = say_no_and_stay(pupil, at, "Escape")
    field = focused_field(dump)
    pupil.expect(field is not None and field["text"] == text[:half],
                 "after Nee the answer keeps its focus: %r" % dump["fields"])
    pupil.type(text[half:])
    pupil.until("the whole answer typed", lambda d: {"text": text, "focused": True} in d["fields"])
    pupil.enter()
    pupil.until("the judged answer's Verder", lambda d: any(
        b["text"] == "Verder" and b["interactable"] for b in d["buttons"]))
    pupil.tap("Verder")
    return text


def answer_choice(pupil, question, at, right):
    content = pupil.edition.content
    option = content.right_answer(question) if right else content.wrong_option(question)
    pupil.tap(option)
    tapped = time.monotonic()
    if right:
        # No input from here on: the app's own timer moves on.
        dump = pupil.until("the next screen after a right option", lambda d: position_of(d) != at,
                           timeout=AUTO_NEXT[1] + 2)
        took = time.monotonic() - tapped
        pupil.expect(AUTO_NEXT[0] <= took <= AUTO_NEXT[1],
                     "a right option moves on after 2 s by itself, here after %.2f s" % took)
        return option
    dump = pupil.until("Verder after a wrong option", lambda d: any(
        b["text"] == "Verder" and b["interactable"] for b in d["buttons"]), timeout=1.5)
    time.sleep(AUTO_NEXT[1] + 0.4)
    dump = pupil.dump()
    pupil.expect(position_of(dump) == at and "Verder" in [b["text"] for b in dump["buttons"]],
                 "a wrong option waits for Verder: %r" % dump["texts"])
    pupil.tap("Verder")
    pupil.until("the next screen after Verder", lambda d: position_of(d) != at, timeout=1.5)
    return option


def play_a_chapter(profile):
    edition = quizapp.Edition()
    try:
        pupil = Pupil(edition.context, edition, profile)
        pupil.until("the login's focused field", focused_field)
        pupil.type("Anna")
        pupil.tap("Start")
        pupil.tap("Rekenen")
        pupil.tap("Breuken")
        content = edition.content
        given = []
        seen_wrong = asked_back = False
        for number in range(1, 8):
            at = "vraag %d van 7" % number
            dump = pupil.until(at, lambda d: position_of(d) == at and d["panels"] == ["QuestionPanel"])
            question = content.question_on_screen(dump)
            if content.kind(question) == "open":
                given.append(answer_open(pupil, question, at, right=True))
                continue
            if not asked_back:
                # The browser's back button asks before leaving; Nee stays.
                pupil.back_button()
                say_no_and_stay(pupil, at, "the back button")
                asked_back = True
                # So does a reload; staying keeps the question.
                pupil.expect(pupil.reload_asks_first(), "a reload during the quiz asks first")
                pupil.expect(position_of(pupil.dump()) == at, "staying keeps %s" % at)
            right = seen_wrong or number < 3
            given.append(answer_choice(pupil, question, at, right))
            seen_wrong = seen_wrong or not right
        pupil.expect(seen_wrong and asked_back, "the chapter had a wrong option and a back press")

        result = pupil.until("the result screen", lambda d: d["panels"] == ["ResultPanel"])
        pupil.expect("6 uit 7\nvragen\ngoed" in result["texts"], "one wrong of seven: %r" % result["texts"])
        pupil.tap("Bekijk je antwoorden")
        review = pupil.until("the review", lambda d: d["panels"] == ["ReviewPanel"])
        for text in given:
            pupil.expect("Jouw antwoord: " + text in review["texts"],
                         "the review shows %r: %r" % (text, review["texts"]))
        pupil.tap("Terug")
        pupil.until("the result again", lambda d: d["panels"] == ["ResultPanel"])
        pupil.tap("Opnieuw")
        again = pupil.until("the quiz again", in_quiz)
        pupil.expect(position_of(again) == "vraag 1 van 7" and "H1 Breuken" in again["texts"],
                     "Opnieuw starts the chapter again: %r" % again["texts"])
        pupil.expect(not pupil.page.errors, "no errors on the page: %r" % pupil.page.errors)
        # Outside a quiz nothing is lost: a reload goes without asking.
        pupil.tap("Thema's")
        pupil.until("the leave dialog of the new quiz", asking_to_leave)
        pupil.tap("Ja")
        pupil.until("the theme list", lambda d: not in_quiz(d) and "ChoicePanel" not in d["panels"])
        pupil.expect(not pupil.reload_asks_first(), "a reload outside a quiz does not ask")
    finally:
        edition.remove()


def case_live_chapter_on_a_phone():
    play_a_chapter(PHONE)


def case_live_chapter_on_a_laptop():
    play_a_chapter(LAPTOP)


ARTICLE = "\n".join(
    "Alinea %d. De gemeenteraad vergadert in het openbaar, zodat iedere inwoner kan zien hoe "
    "besluiten worden genomen en wie waarvoor stemt. Zo blijft de macht controleerbaar." % i
    for i in range(1, 5))
QUESTION = "Waarom vergadert de gemeenteraad in het openbaar?"
OPTION = "Een antwoord dat zo lang is dat het op een smalle telefoon over drie regels loopt (%d)"


def article_edition():
    """The fixture with a chapter of one question whose article and four long options
    are taller than a phone's screen: the article scrolls in its card, the page too."""
    edition = quizapp.Edition()
    database = os.path.join(edition.root, "Database")

    def append(table, rows):
        with open(os.path.join(database, table + ".csv"), "a", newline="", encoding="utf-8") as f:
            csv.writer(f, lineterminator="\n").writerows(rows)

    append("Themes", [[4, "Lezen", "#37474f", 4]])
    append("Chapters", [[41, "Krant", 4, 1]])
    append("Questions", [[4101, 41, "artikel", QUESTION, "De gemeenteraad", ARTICLE, "Lesboek", "",
                          1, "meerkeuze"]])
    append("AnswersClosed", [[41010 + i, 4101, OPTION % i, 1 if i == 1 else 0] for i in range(1, 5)])
    return edition


def case_live_a_finger_on_an_article_scrolls_it_to_its_end_and_then_the_page():
    edition = article_edition()
    try:
        pupil = Pupil(edition.context, edition, PHONE)
        pupil.until("the login's focused field", focused_field)
        pupil.type("Anna")
        pupil.tap("Start")
        pupil.tap("Lezen")
        pupil.tap("Krant")
        pupil.until("the article question", lambda d: QUESTION in d["texts"])
        time.sleep(0.5)

        def tops():
            """(page, article) offsets: the question moves with the page only, the
            article's title with the page and in its card."""
            report = pupil.layout()
            rect = {label["text"]: label["rect"] for label in report["labels"]}
            option = next(b["rect"] for b in report["buttons"] if b["text"] == OPTION % 1)
            question = rect[QUESTION]
            return question[1], rect["De gemeenteraad"][1] - question[1], (
                question[1] + question[3] + option[1]) / 2

        def stroke(pixels):
            """One finger's stroke up by `pixels` (device pixels; < 0: down) from the
            middle of the card; how far (page, article) moved."""
            page, article, card = tops()
            pupil.scroll(pupil.layout()["size"][0] / 2, card, pixels)
            time.sleep(0.2)
            page_after, article_after, _ = tops()
            return page - page_after, article - article_after

        # A short stroke moves only the article, with the finger.
        page, article = stroke(150)
        pupil.expect(abs(page) < 2 and abs(article - 150) < 8,
                     "a short stroke moves the article only: page %.0f, article %.0f" % (page, article))
        # A long one (that stays on the screen) takes the article to its end and, in
        # the same stroke, the page the rest of the way.
        page, article = stroke(750)
        pupil.expect(page > 100 and article < 750 - 100 and abs(page + article - 750) < 8,
                     "a long stroke moves the article, then the page: page %.0f, article %.0f"
                     % (page, article))
        page, article = stroke(150)
        pupil.expect(abs(article) < 2, "the article was at its end: it moved %.0f" % article)
        # Back down: the article first, as it is under the finger.
        page, article = stroke(-150)
        pupil.expect(abs(page) < 2 and abs(article + 150) < 8,
                     "a stroke down moves the article back first: page %.0f, article %.0f"
                     % (page, article))
        pupil.expect(not pupil.page.errors, "no errors on the page: %r" % pupil.page.errors)
    finally:
        edition.remove()
