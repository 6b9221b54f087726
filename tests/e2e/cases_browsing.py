"""Login, the theme and chapter lists, the dots, Q and the back key."""

import os

from quizapp import App, Edition, button, check, near, read_png

THEMES = ["Rekenen", "Taal", "Natuur"]  # table order (the Order column says otherwise)
CLEAR_QUESTION = "Alles wissen?\n\nJe naam en al je resultaten worden verwijderd."
COLOURS = {"Rekenen": "#00796b", "Taal": "#7b1fa2", "Natuur": "#c62828"}


def logged_in(edition, name="Anna"):
    """A run past the login screen with `name` stored."""
    app = App(edition)
    app.send("type " + name)
    app.click("Start")
    return app


def case_login_stores_every_edit_and_start_leads_on():
    edition = Edition()
    try:
        app = App(edition)
        first = app.dump()
        check(first["panels"] == ["LoginPanel"], "starts on the login screen: %r" % first["panels"])
        check(first["fields"] == [{"text": "", "focused": True}], "the name field has the focus")
        check(button(first, "Thema's") is None and button(first, "Resultaten") is None,
              "the footer is hidden on the login screen")
        check(app.prefs() == {}, "nothing is stored before typing")
        for typed in ["A", "An", "Ann", "Anna"]:
            app.send("type " + typed[-1])
            check(app.prefs() == {"PlayerName": typed}, "stored at every edit: %s" % typed)
        app.send("key backspace")
        check(app.prefs() == {"PlayerName": "Ann"}, "a deletion is an edit too")
        app.send("type a")
        app.click("Start")
        themes = app.dump()
        check(themes["panels"] == ["ThemePanel"], "Start leads to the themes: %r" % themes["panels"])
        check(button(themes, "Thema's") is not None and button(themes, "Resultaten") is not None,
              "the footer is back")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def case_restart_skips_login_and_q_clears_the_store():
    edition = Edition()
    try:
        check(logged_in(edition, "Bo").finish() == 0, "first run")
        again = App(edition)
        dump = again.dump()
        check(dump["panels"] == ["ThemePanel"], "a stored name skips the login: %r" % dump["panels"])
        check(again.prefs() == {"PlayerName": "Bo"}, "the name survived the restart")
        again.send("key q")
        again.send("frames 20")
        asked = again.dump()
        check(asked["panels"] == ["ThemePanel", "ChoicePanel"], "Q asks first: %r" % asked["panels"])
        check(CLEAR_QUESTION in asked["texts"], "the question: %r" % asked["texts"])
        check(again.prefs() == {"PlayerName": "Bo"}, "nothing goes before the answer")
        again.click("Nee")
        check(again.dump()["panels"] == ["ThemePanel"], "Nee closes the dialog")
        check(again.prefs() == {"PlayerName": "Bo"}, "Nee keeps the store")
        again.send("key q")
        again.send("frames 20")
        again.click("Ja")
        check(again.prefs() == {}, "Ja empties the store")
        check(again.dump()["panels"] == ["ThemePanel"], "and stays on the themes")
        check(again.finish() == 0, "second run")
        check("info: Continue as Bo" in again.stderr, "the skip is logged: " + again.stderr)
        third = App(edition)
        check(third.dump()["panels"] == ["LoginPanel"], "after Q the login screen is back")
        third.finish()
    finally:
        edition.remove()


def case_theme_tiles_and_chapter_panel():
    edition = Edition()
    try:
        app = logged_in(edition)
        dump = app.dump()
        tiles = [b["text"] for b in dump["buttons"] if b["text"] in THEMES]
        check(tiles == THEMES, "one tile per theme in table order: %r" % tiles)
        app.click("Rekenen")
        chapters = app.dump()
        check(chapters["panels"] == ["ChapterPanel"], "a theme tile opens its chapters")
        texts = chapters["texts"]
        check("Rekenen" in texts, "the chapter panel is titled with the theme")
        quiz_tiles = [b["text"] for b in chapters["buttons"]
                      if b["text"] in ("Breuken", "Procenten", "Meten", "Spelling")]
        check(quiz_tiles == ["Breuken", "Procenten", "Meten"], "the theme's chapters: %r" % quiz_tiles)
        for number, name in [("1", "Breuken"), ("2", "Procenten"), ("3", "Meten")]:
            at = texts.index(name)
            check(number in texts[at - 1:at + 2], "%s carries number %s: %r" % (name, number, texts))
        check(not any(t.startswith("Oefentoets ") for t in texts),
              "the practice test is no tile of the chapter list")
        check(button(chapters, "Oefentoets") is not None, "the practice-test button")

        app.click("Thema's")
        app.click("Taal")
        taal = app.dump()
        check("Taal" in taal["texts"] and "Breuken" not in taal["texts"], "the list is refilled")
        names = [b["text"] for b in taal["buttons"] if b["text"] in ("Spelling", "Woordsoorten")]
        check(names == ["Spelling", "Woordsoorten"], "Taal's chapters: %r" % names)
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def dot_centres(rows):
    """The pixel at each dot's centre and on each ring of the chapter panel's dot row."""
    # The row sits under the theme title; three dots of 18 units, 12 apart, centred.
    y = 92 + 76 + 9
    return [(rows[y][x], [rows[y][x - 7], rows[y][x - 8]]) for x in (240, 270, 300)]


def case_dots_mark_the_open_theme():
    edition = Edition()
    shots = os.path.join(edition.folder, "shots")
    try:
        app = App(edition, "--screenshot-dir", shots)
        app.send("type Anna")
        app.click("Start")
        app.click("Rekenen")
        app.send("screenshot rekenen.png")
        app.click("Thema's")
        app.click("Taal")
        app.send("screenshot taal.png")
        check(app.finish() == 0, "quits cleanly")
        for shot, open_theme in [("rekenen.png", "Rekenen"), ("taal.png", "Taal")]:
            dots = dot_centres(read_png(os.path.join(shots, shot)))
            for theme, (centre, ring) in zip(THEMES, dots):
                colour = COLOURS[theme]
                if theme == open_theme:
                    check(not near(centre, colour) and any(near(p, colour) for p in ring),
                          "%s: the open theme %s shows a ring: %r %r" % (shot, theme, centre, ring))
                else:
                    check(near(centre, colour), "%s: %s is a filled dot: %r" % (shot, theme, centre))
    finally:
        edition.remove()


def case_back_key_held_for_several_frames():
    edition = Edition()
    try:
        app = logged_in(edition)
        app.click("Natuur")
        check(app.dump()["panels"] == ["ChapterPanel"], "on the chapter panel")
        app.send("key escape 12")
        app.send("frames 20")
        dump = app.dump()
        check(dump["panels"] == ["ThemePanel"], "the back key leads to the themes: %r" % dump["panels"])
        app.send("key escape 5")
        check(app.dump()["panels"] == ["ThemePanel"], "and no further from there")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()
