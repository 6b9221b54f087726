"""Playing with the keyboard alone: Tab, the arrows, Enter, Space, the digits
and Escape, with the focus as `dump` reports it."""

from quizapp import App, Edition, check, position_of

AUTO_NEXT_SECONDS = 2.0


def tab_to(app, text, key="tab", limit=30):
    """Presses `key` until `text` has the focus; fails when it never gets it."""
    for _ in range(limit):
        app.send("key " + key)
        app.send("frames 2")
        if app.dump()["focus"] == text:
            return
    raise AssertionError("Tab never reached %r" % text)


def settled(app, frames=40):
    app.send("frames %d" % frames)
    return app.dump()


def answer_by_keyboard(app, right):
    dump = app.dump()
    content = app.edition.content
    question = content.question_on_screen(dump)
    if content.kind(question) == "meerkeuze":
        options = content.options[content.questions[question][1]]
        shown = [b["text"] for b in dump["buttons"] if b["text"] in options]
        chosen = content.right_answer(question) if right else content.wrong_option(question)
        app.send("key %d" % (shown.index(chosen) + 1))
        if right:
            app.send("wait %.2f" % (AUTO_NEXT_SECONDS + 0.4))
            return
    else:
        check(any(f["focused"] for f in dump["fields"]), "the answer field takes the typing")
        app.send("type " + (content.right_answer(question) if right else "xxxxxxxx"))
        app.send("key enter")
    after = settled(app, 30)
    check(after["focus"] == "Verder", "a judged answer puts the focus on Verder: %r" % after["focus"])
    app.send("key enter")
    app.send("frames 40")


def case_a_chapter_quiz_played_with_the_keyboard_only():
    edition = Edition()
    try:
        app = App(edition)
        app.send("type Anna")
        app.send("key enter")
        themes = settled(app)
        check(themes["panels"] == ["ThemePanel"], "Enter on the name starts: %r" % themes["panels"])
        check(themes["focus"] is None, "no ring before the keyboard is used")
        tab_to(app, "Taal")
        # Down and up walk the tiles; Space presses like Enter.
        app.send("key up")
        check(app.dump()["focus"] == "Rekenen", "up goes to the tile above")
        app.send("key space")
        chapters = settled(app)
        check(chapters["panels"] == ["ChapterPanel"], "Space opens the theme")
        check(chapters["focus"] is not None, "the chapter panel starts with a focused item")
        # Escape is back, and the focus starts over on the theme panel.
        app.send("key escape")
        back = settled(app)
        check(back["panels"] == ["ThemePanel"], "Escape leads back: %r" % back["panels"])
        check(back["focus"] == "Rekenen", "the first tile has the focus: %r" % back["focus"])
        app.send("key enter")
        settled(app)
        tab_to(app, "Breuken")
        app.send("key enter")
        settled(app)
        for i in range(7):
            dump = app.dump()
            check(position_of(dump) == "vraag %d van 7" % (i + 1), "question %d: %r" % (i + 1, dump["texts"]))
            answer_by_keyboard(app, right=i % 3 != 1)
        result = app.dump()
        check(result["panels"] == ["ResultPanel"], "the result screen: %r" % result["panels"])
        check("5 uit 7\nvragen\ngoed" in result["texts"], "five right: %r" % result["texts"])
        check(result["focus"] is not None, "the result screen starts with a focused item")
        stored = app.prefs().get("chapter_21_result")
        check(stored is not None and '"correctAnswers":5' in stored.replace(" ", ""), "stored: %r" % stored)
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_the_leave_dialog_by_keyboard_gives_the_focus_back():
    edition = Edition()
    try:
        app = App(edition)
        app.send("type Anna")
        app.send("key enter")
        settled(app)
        tab_to(app, "Rekenen")
        app.send("key enter")
        settled(app)
        tab_to(app, "Breuken")
        app.send("key enter")
        settled(app)
        tab_to(app, "Thema's")
        app.send("key enter")
        dialog = settled(app)
        check("ChoicePanel" in dialog["panels"], "leaving asks first: %r" % dialog["panels"])
        check(dialog["focus"] in ("Ja", "Nee"), "the dialog has the focus: %r" % dialog["focus"])
        tab_to(app, "Nee")
        app.send("key enter")
        stay = settled(app)
        check(stay["panels"] == ["QuestionPanel"], "Nee stays: %r" % stay["panels"])
        check(stay["focus"] == "Thema's", "the focus is back on what opened the dialog: %r" % stay["focus"])
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_the_arrows_and_tab_follow_the_tiles_as_they_lie():
    """One column on a phone, two on a laptop: the arrows go where the tiles lie and Tab
    reads them row by row."""
    cases = [
        # size, tiles in a row, from each tile where each arrow leads
        ("540x960", 1, {("Rekenen", "down"): "Taal", ("Taal", "down"): "Natuur",
                        ("Natuur", "up"): "Taal"}),
        ("1366x768", 2, {("Rekenen", "right"): "Taal", ("Taal", "left"): "Rekenen",
                         ("Rekenen", "down"): "Natuur", ("Natuur", "up"): "Rekenen",
                         ("Taal", "down"): "Natuur"}),
    ]
    for size, per_row, moves in cases:
        edition = Edition()
        try:
            app = App(edition, "--size", size)
            app.send("type Anna")
            app.send("key enter")
            settled(app)
            report = app.read_line("layout")
            tiles = {b["text"]: b["rect"] for b in report["buttons"]
                     if b["text"] in ("Rekenen", "Taal", "Natuur")}
            same_row = abs(tiles["Rekenen"][1] - tiles["Taal"][1]) < 1
            check(same_row == (per_row == 2), "%s: Rekenen and Taal %s: %s"
                  % (size, "side by side" if per_row == 2 else "one above the other", tiles))
            check(abs(tiles["Natuur"][0] - tiles["Rekenen"][0]) < 1
                  and tiles["Natuur"][1] > tiles["Rekenen"][1],
                  "%s: Natuur under Rekenen: %s" % (size, tiles))
            tab_to(app, "Rekenen")
            order = ["Rekenen"]
            for _ in range(2):
                app.send("key tab")
                app.send("frames 2")
                order.append(app.dump()["focus"])
            check(order == ["Rekenen", "Taal", "Natuur"], "%s: Tab reads %r" % (size, order))
            for (start, arrow), expected in moves.items():
                tab_to(app, start)
                app.send("key " + arrow)
                app.send("frames 2")
                focus = app.dump()["focus"]
                check(focus == expected, "%s: %s from %s went to %r, not %r"
                      % (size, arrow, start, focus, expected))
            check(app.finish() == 0, "quits cleanly")
        finally:
            edition.remove()
