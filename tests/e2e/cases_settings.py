"""The settings panel: stored at once, in force at once and after a restart;
every screen holds at the largest text size on a small phone."""

import os

from quizapp import App, Edition, check, near, position_of, read_png

SIZES = ["Tekstgrootte: 100%", "Tekstgrootte: 125%", "Tekstgrootte: 150%", "Tekstgrootte: 200%"]


def settings(app):
    app.click("Instellingen", settle=30)
    dump = app.dump()
    check(dump["panels"] == ["SettingsPanel"], "Instellingen opens the settings: %r" % dump["panels"])
    return dump


def holds(app, where):
    """No label cut off and every button within reach (scrolled to where needed)."""
    report = app.read_line("layout")
    clipped = [l["text"] for l in report["labels"] if l["clipped"]]
    check(not clipped, "%s: cut off at 200%%: %r" % (where, clipped))
    unreachable = [b["text"] for b in report["buttons"] if b["interactable"] and not b["reachable"]
                   and b["rect"][3] > 0]
    return unreachable


def case_settings_are_stored_and_in_force_at_once():
    edition = Edition()
    try:
        app = App(edition, "--size", "360x640")
        app.send("type Anna")
        app.click("Start")
        first = settings(app)
        check(first["texts"][:2] == ["Tekstgrootte: 100%", "Automatisch verder: aan"],
              "the defaults: %r" % first["texts"])
        height = {}
        for i, label in enumerate(SIZES):
            report = app.read_line("layout")
            height[label] = next(l for l in report["labels"] if l["text"] == label)["rect"][3]
            app.click(label, settle=5)
            check(app.prefs().get("TextSize") == SIZES[(i + 1) % 4][len("Tekstgrootte: "):-1],
                  "stored at once after %s: %r" % (label, app.prefs()))
        check(height[SIZES[0]] < height[SIZES[1]] < height[SIZES[3]],
              "the text grows with its size: %r" % height)
        app.click("Tekstgrootte: 100%", settle=5)
        app.click("Tekstgrootte: 125%", settle=5)
        app.click("Tekstgrootte: 150%", settle=5)
        app.click("Automatisch verder: aan", settle=5)
        check(app.prefs().get("AutoContinue") == "uit", "stored: %r" % app.prefs())
        check(app.finish() == 0, "quits cleanly")

        # After a restart: 200%, and a right answer waits for "Verder".
        app = App(edition, "--size", "360x640")
        app.send("frames 30")
        check(app.dump()["panels"] == ["ThemePanel"], "the name is kept")
        holds(app, "the themes")
        check(settings(app)["texts"][:2] == ["Tekstgrootte: 200%", "Automatisch verder: uit"],
              "the settings are kept")
        holds(app, "the settings")
        app.send("key escape")
        app.send("frames 30")
        app.click_in_view("Rekenen", settle=30)
        holds(app, "the chapters")
        app.click_in_view("Breuken", settle=40)
        content = edition.content
        for i in range(7):
            dump = app.dump()
            check(position_of(dump) == "vraag %d van 7" % (i + 1), "question %d: %r" % (i + 1, dump["texts"]))
            question = content.question_on_screen(dump)
            holds(app, "question %d" % (i + 1))
            if content.kind(question) == "meerkeuze":
                app.click_in_view(content.right_answer(question), settle=0)
                app.send("wait 3")
                waiting = app.dump()
                check(position_of(waiting) == "vraag %d van 7" % (i + 1), "a right answer waits")
            else:
                app.send("type " + content.right_answer(question))
                app.send("key enter")
                app.send("frames 10")
            holds(app, "question %d answered" % (i + 1))
            app.click_in_view("Verder", settle=40)
        check(app.dump()["panels"] == ["ResultPanel"], "the result screen")
        holds(app, "the result")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


def background_of(app, edition, name):
    """A pixel of the header."""
    app.send("screenshot %s.png" % name)
    app.dump()  # the shot is written once the next command answers
    return read_png(os.path.join(edition.folder, "shots", name + ".png"))[5][5]


def case_the_dark_look_follows_the_desktop_until_the_pupil_chooses():
    edition = Edition()
    try:
        shots = ["--screenshot-dir", os.path.join(edition.folder, "shots"), "--size", "360x640"]
        dark_desktop = {"GTK_THEME": "Adwaita:dark"}
        app = App(edition, *shots)
        app.send("type Anna")
        app.click("Start")
        app.send("frames 30")
        check(near(background_of(app, edition, "light"), "#1B2945"), "a plain desktop: light")
        check(app.finish() == 0, "quits cleanly")

        app = App(edition, *shots, env=dark_desktop)
        app.send("frames 30")
        check(near(background_of(app, edition, "dark"), "#0A101B", 8), "a dark desktop: dark")
        check("Donker thema: aan" in settings(app)["texts"], "the setting shows the desktop's")
        check("DarkTheme" not in app.prefs(), "following the desktop stores nothing")
        app.click("Donker thema: aan", settle=5)
        check(app.prefs().get("DarkTheme") == "uit", "stored at once: %r" % app.prefs())
        check(near(background_of(app, edition, "chosen"), "#1B2945"), "light at once")
        check(app.finish() == 0, "quits cleanly")

        # The pupil's choice outlasts the desktop's, both ways.
        app = App(edition, *shots, env=dark_desktop)
        app.send("frames 30")
        check(near(background_of(app, edition, "kept"), "#1B2945"), "the choice is kept")
        app.click("Instellingen", settle=30)
        app.click("Donker thema: uit", settle=5)
        check(app.finish() == 0, "quits cleanly")
        app = App(edition, *shots)
        app.send("frames 30")
        check(near(background_of(app, edition, "kept-dark"), "#0A101B", 8),
              "dark on a plain desktop once chosen")
        check(app.finish() == 0, "quits cleanly")
    finally:
        edition.remove()


# The browser's own preference has a case of its own (prefers-color-scheme).
case_the_dark_look_follows_the_desktop_until_the_pupil_chooses.native_only = True
