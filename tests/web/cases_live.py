"""The question flow as a pupil plays it: real touches, clicks and keys, the
app's own clock, on a phone (360x640, touch, three device pixels a CSS
pixel) and a laptop (1366x768, mouse). No command here runs a frame."""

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
