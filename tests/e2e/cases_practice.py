"""Learning that lasts: the explanation after every answer and in the review."""

import csv
import io
import os

from cases_quiz import AUTO_NEXT_SECONDS, position, start_quiz
from quizapp import Content, Edition, check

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
