"""Learning that lasts: the explanation after every answer and in the review, and the
practice of mistakes over several days on one data folder."""

import csv
import datetime
import io
import os

from cases_quiz import AUTO_NEXT_SECONDS, answer, position, start_quiz
from quizapp import App, Content, Edition, check

# Breuken's explanations; 2102 has none, 2103's holds a quoted comma.
EXPLANATIONS = {
    2101: "1 + 5 = 6: tel vanaf 1 nog 5 verder.",
    2103: "3 + 7 = 10, want 7 + 3 is ook 10.",
    2104: "4 + 8 = 12.",
    2105: "5 + 9 = 14.",
    2106: "De noemer noemt in hoeveel stukken het geheel is verdeeld.",
    2107: "De teller telt de stukken die je neemt.",
}


def with_explanations(edition, explanations):
    """Gives the edition's questions an Explanation column where `explanations` has one."""
    path = os.path.join(edition.root, "Database", "Questions.csv")
    with open(path, newline="", encoding="utf-8") as f:
        rows = [row for row in csv.reader(f) if row]
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    for row in rows:
        text = explanations.get(int(row[0]))
        writer.writerow(row + [text] if text is not None else row)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())
    edition.content = Content(edition.root)


def explanation_lines(dump):
    return [t for t in dump["texts"] if t.startswith("Uitleg: ")]


def case_the_explanation_shows_after_right_and_wrong_answers_and_in_the_review():
    edition = Edition()
    try:
        with_explanations(edition, EXPLANATIONS)
        content = edition.content
        app = start_quiz(edition, "Rekenen", "Breuken")
        seen = {}  # question id -> whether it was answered right
        mc_right = mc_wrong = 0
        for _ in range(7):
            dump = app.dump()
            question = content.question_on_screen(dump)
            kind, qid = content.questions[question]
            check(explanation_lines(dump) == [], "no explanation before the answer: %r" % question)
            expected = ["Uitleg: " + EXPLANATIONS[qid]] if qid in EXPLANATIONS else []
            at = position(dump)
            if kind == "meerkeuze":
                right = mc_right <= mc_wrong
                mc_right, mc_wrong = mc_right + right, mc_wrong + (not right)
                app.click(content.right_answer(question) if right
                          else content.wrong_option(question), settle=5)
                check(explanation_lines(app.dump()) == expected,
                      "%s option, %d: %r" % ("right" if right else "wrong", qid, app.dump()["texts"]))
                if right:
                    app.send("wait %.2f" % (AUTO_NEXT_SECONDS + 0.4))
                    check(position(app.dump()) != at, "a right option still moves on by itself")
                else:
                    app.click("Verder", settle=30)
            else:
                right = qid == 2106
                app.send("type " + (content.right_answer(question) if right else "xxxxxxxx"))
                app.send("key enter")
                app.send("frames 5")
                check(explanation_lines(app.dump()) == expected,
                      "typed %s, %d: %r" % ("right" if right else "wrong", qid, app.dump()["texts"]))
                app.click("Verder", settle=30)
            seen[qid] = right
        check(mc_right > 0 and mc_wrong > 0 and 2106 in seen and 2107 in seen,
              "right and wrong options and both typed answers were met: %r" % seen)

        app.click_in_view("Bekijk je antwoorden", settle=30)
        texts = app.dump()["texts"]
        for number in range(1, 8):
            card = texts.index("Vraag %d" % number)
            end = texts.index("Vraag %d" % (number + 1)) if number < 7 else len(texts)
            qid = content.questions[texts[card + 1]][1]
            lines = [t for t in texts[card:end] if t.startswith("Uitleg: ")]
            expected = ["Uitleg: " + EXPLANATIONS[qid]] if qid in EXPLANATIONS else []
            check(lines == expected, "review card %d (%d): %r" % (number, qid, texts[card:end]))
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


WEEKDAYS = ["maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"]
MONTHS = ["januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus",
          "september", "oktober", "november", "december"]


def dutch_day(text, plus=0):
    day = datetime.date.fromisoformat(text) + datetime.timedelta(days=plus)
    return "%s %d %s" % (WEEKDAYS[day.weekday()], day.day, MONTHS[day.month - 1])


def open_chapters(app, theme="Rekenen"):
    app.click("Thema's")
    app.click(theme)
    return app.dump()


def mistakes_tile(dump):
    """The "Oefen je fouten (N)" label and the line after it."""
    texts = dump["texts"]
    at = next(i for i, t in enumerate(texts) if t.startswith("Oefen je fouten ("))
    return texts[at], texts[at + 1]


def results(app):
    return {k: v for k, v in app.prefs().items() if k.endswith("_result")}


def practise(app, wrong=()):
    """Answers every question of a running practice, the ones in `wrong` wrong; returns the
    questions in the order asked."""
    asked = []
    while position(app.dump()) is not None:
        question = app.edition.content.question_on_screen(app.dump())
        asked.append(question)
        answer(app, right=question not in wrong)
    return asked


def case_practising_mistakes_over_several_days_on_one_data_folder():
    edition = Edition()
    try:
        # Day 1: a chapter quiz with three mistakes.
        day1 = "2027-01-05"
        app = start_quiz(edition, "Rekenen", "Breuken", "Anna", "--today", day1)
        missed = [answer(app, right=False) for _ in range(3)]
        for _ in range(4):
            answer(app)
        chapter_result = results(app)
        check(chapter_result == {"chapter_21_result": '{"totalQuestions":7,"correctAnswers":4}'},
              "the chapter's result: %r" % chapter_result)
        prefs = app.prefs()
        history = sorted(k for k in prefs if k.startswith("history_question_"))
        check(len(history) == 7, "every judged answer is remembered: %r" % history)

        chapters = open_chapters(app)
        check(mistakes_tile(chapters)[0] == "Oefen je fouten (3)", "three due: %r"
              % chapters["texts"])
        check("0 van 7 beheerst" in chapters["texts"], "nothing mastered yet")
        app.click("Oefen je fouten (3)", settle=30)
        first = app.dump()
        check(position(first) == "vraag 1 van 3" and "Oefen je fouten" in first["texts"],
              "a practice of the three: %r" % first["texts"])
        asked = practise(app, wrong=missed[1:2])
        check(sorted(asked) == sorted(missed), "exactly the mistakes: %r" % asked)
        shown = app.dump()
        check(shown["panels"] == ["ResultPanel"], "its result screen: %r" % shown["panels"])
        for text in ["2/3", "2 uit 3\nvragen\ngoed",
                     "Vandaag nog een keer: 1 vraag\nMorgen terug: 2 vragen"]:
            check(text in shown["texts"], "%r on the result: %r" % (text, shown["texts"]))
        check(results(app) == chapter_result, "no result of its own: %r" % results(app))

        app.click_in_view("Bekijk je antwoorden", settle=30)
        review = app.dump()["texts"]
        check(review.count("Fout") == 1 and review.count("Goed") == 2, "the review: %r" % review)
        app.click("Terug")
        app.click_in_view("Opnieuw", settle=30)
        again = app.dump()
        check(position(again) == "vraag 1 van 1"
              and edition.content.question_on_screen(again) == missed[1],
              "Opnieuw asks the one still due: %r" % again["texts"])
        practise(app)
        check("Morgen terug: 1 vraag" in app.dump()["texts"], "it comes back tomorrow")
        chapters = open_chapters(app)
        check(mistakes_tile(chapters) == ("Oefen je fouten (0)", "Geen fouten om te oefenen; "
                                          "de volgende komt morgen"),
              "nothing left today: %r" % chapters["texts"])
        app.click("Resultaten")
        check("Te oefenen: geen vragen" in app.dump()["texts"], "the overview counts none due")
        check(app.finish() == 0, "quits cleanly")

        # Day 2: all three are due; right again, they go three days on.
        day2 = "2027-01-06"
        app = App(edition, "--today", day2)
        app.click("Resultaten")
        check("Te oefenen: 3 vragen" in app.dump()["texts"], "the overview counts three due")
        chapters = open_chapters(app)
        check(mistakes_tile(chapters)[0] == "Oefen je fouten (3)", "due again: %r"
              % chapters["texts"])
        app.click("Oefen je fouten (3)", settle=30)
        practise(app)
        check("Terug op %s: 3 vragen" % dutch_day(day2, 3) in app.dump()["texts"],
              "back in three days: %r" % app.dump()["texts"])
        chapters = open_chapters(app)
        check("3 van 7 beheerst" in chapters["texts"], "right twice in a row: mastered: %r"
              % chapters["texts"])
        app.click("Thema's")
        check("14% beheerst" in app.dump()["texts"], "three of Rekenen's 21: %r"
              % app.dump()["texts"])
        check(results(app) == chapter_result, "still only the chapter's result")
        check(app.finish() == 0, "quits cleanly")

        # Day 3: none due; the tile says when.
        app = App(edition, "--today", "2027-01-07")
        chapters = open_chapters(app)
        check(mistakes_tile(chapters) == ("Oefen je fouten (0)", "Geen fouten om te oefenen; "
                                          "de volgende komt op " + dutch_day(day2, 3)),
              "the next day: %r" % chapters["texts"])
        check(app.finish() == 0, "quits cleanly")

        # Weeks later they are overdue; one wrong starts over, due at once.
        app = App(edition, "--today", "2027-02-01")
        open_chapters(app)
        app.click("Oefen je fouten (3)", settle=30)
        practise(app, wrong=missed[:1])
        check("Vandaag nog een keer: 1 vraag\nTerug op %s: 2 vragen" % dutch_day("2027-02-01", 7)
              in app.dump()["texts"], "one again today, two in a week: %r" % app.dump()["texts"])
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()
