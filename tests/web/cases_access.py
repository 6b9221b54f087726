"""Screen readers and the keyboard in the browser: the page's copy of the
screen as Chromium's accessibility tree has it, activated through its own
elements; the live region's announcements; a quiz with real key presses."""

import os
import time

import browserapp
import cases_quiz

import quizapp
from quizapp import check
from cases_browser import fixture_page, json_line

PLACEHOLDER = "Typ je antwoord en druk op Enter"


class Tree:
    """Chromium's accessibility tree of a page, found by role and name."""

    def __init__(self, page):
        self.page = page
        page.call("Accessibility.enable")
        page.call("DOM.enable")

    def nodes(self):
        found = []
        for node in self.page.call("Accessibility.getFullAXTree")["nodes"]:
            if node.get("ignored"):
                continue
            role = node.get("role", {}).get("value", "")
            name = node.get("name", {}).get("value", "")
            found.append((role, name, node))
        return found

    def names(self, role):
        return [name for r, name, _ in self.nodes() if r == role]

    def wait(self, role, name, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for r, n, node in self.nodes():
                if r == role and n == name:
                    return node
            time.sleep(0.1)
        raise quizapp.Failure("no %s %r in the accessibility tree: %r" % (role, name, self.nodes_text()))

    def nodes_text(self):
        return [(r, n) for r, n, _ in self.nodes() if n]

    def press(self, role, name):
        """Activates the copied element, as a screen reader's press does."""
        node = self.wait(role, name)
        check("backendDOMNodeId" in node, "%s %r has an element" % (role, name))
        target = self.page.call("DOM.resolveNode", {"backendNodeId": node["backendDOMNodeId"]})
        self.page.call("Runtime.callFunctionOn", {"objectId": target["object"]["objectId"],
                                                  "functionDeclaration": "function () { this.click(); }"})

    def type_into(self, name, text):
        node = self.wait("textbox", name)
        self.page.call("DOM.focus", {"backendNodeId": node["backendDOMNodeId"]})
        self.page.call("Input.insertText", {"text": text})


def announced(page):
    return page.evaluate("document.getElementById('announcer').textContent")


def wait_announced(page, expected, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        text = announced(page).replace("\u00a0", "")
        if text.startswith(expected):
            return text
        time.sleep(0.1)
    raise quizapp.Failure("the live region never said %r: %r (screen: %r)" % (
        expected, announced(page), json_line(page, "dump")["texts"]))


def case_a_chapter_quiz_through_the_accessibility_tree_only():
    edition = quizapp.Edition()
    try:
        page = fixture_page(edition.context, edition=edition)
        tree = Tree(page)
        tree.wait("heading", "Welkom")
        check("canvas" not in [r for r, _, _ in tree.nodes()], "the canvas is not read")
        tree.type_into(tree.names("textbox")[0], "Anna")
        tree.press("button", "Start")
        tree.wait("heading", "Kies een thema")
        # A pupil who listens takes the time they need: every answer waits for "Verder".
        tree.press("button", "Instellingen")
        tree.press("button", "Automatisch verder: aan")
        tree.wait("button", "Automatisch verder: uit")
        tree.press("button", "Thema's")
        tree.wait("heading", "Kies een thema")
        tree.press("button", "Rekenen")
        tree.wait("heading", "Kies een hoofdstuk")
        tree.press("button", "Breuken")
        content = edition.content
        for i in range(7):
            said = wait_announced(page, "Vraag %d van 7: " % (i + 1))
            question = said[len("Vraag %d van 7: " % (i + 1)):]
            check(question in content.questions, "the question is announced: %r" % said)
            tree.wait("StaticText", question)
            right = content.right_answer(question)
            wrong = i % 3 == 1
            if content.kind(question) == "meerkeuze":
                tree.press("button", content.wrong_option(question) if wrong else right)
            else:
                tree.type_into(PLACEHOLDER, "xxxxxxxx" if wrong else right)
                for kind in ("rawKeyDown", "keyUp"):
                    page.call("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                                         "windowsVirtualKeyCode": 13})
            judged = wait_announced(page, "Fout" if wrong else "Goed")
            if wrong:
                check(judged.startswith("Fout. Het goede antwoord is " + right), "said: %r" % judged)
            tree.press("button", "Verder")
        wait_announced(page, "Je resultaat voor H1 Breuken: ")
        check("ResultPanel" in json_line(page, "dump")["panels"], "the result screen")
        check(any("5 uit 7" in n for n in tree.names("StaticText")), "the count is read: %r" % tree.nodes_text())
        prefs = json_line(page, "prefs")
        check('"correctAnswers":5' in prefs.get("chapter_21_result", "").replace(" ", ""),
              "the result is stored: %r" % prefs)
    finally:
        edition.remove()


def key(page, name, code, key_code, text=None, shift=False):
    down = {"type": "keyDown" if text else "rawKeyDown", "key": name, "code": code,
            "windowsVirtualKeyCode": key_code, "modifiers": 8 if shift else 0}
    if text:
        down["text"] = text
    page.call("Input.dispatchKeyEvent", down)
    page.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": name, "code": code,
                                         "windowsVirtualKeyCode": key_code,
                                         "modifiers": 8 if shift else 0})
    time.sleep(0.05)


def wait_dump(page, test, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        dump = json_line(page, "dump")
        if test(dump):
            return dump
        time.sleep(0.1)
    raise quizapp.Failure("the screen never came: %r" % json_line(page, "dump"))


def case_a_chapter_quiz_with_the_real_keyboard_only():
    edition = quizapp.Edition()
    try:
        page = fixture_page(edition.context, edition=edition)
        wait_dump(page, lambda d: d["fields"] and d["fields"][0]["focused"])
        page.call("Input.insertText", {"text": "Anna"})
        key(page, "Enter", "Enter", 13)
        wait_dump(page, lambda d: d["panels"] == ["ThemePanel"])
        time.sleep(0.5)  # the panel fades in
        key(page, "Tab", "Tab", 9)
        focus = wait_dump(page, lambda d: d["focus"] is not None)["focus"]
        check(focus == "Rekenen", "Tab: the first tile, not %r" % focus)
        # Every answer waits for "Verder": Shift+Tab round to the settings.
        for _ in range(3):
            key(page, "Tab", "Tab", 9, shift=True)
            if json_line(page, "dump")["focus"] == "Instellingen":
                break
        key(page, "Enter", "Enter", 13)
        wait_dump(page, lambda d: d["panels"] == ["SettingsPanel"] and d["focus"] is not None)
        key(page, "ArrowDown", "ArrowDown", 40)
        check(json_line(page, "dump")["focus"] == "Automatisch verder: aan", "down to the next setting")
        key(page, " ", "Space", 32, text=" ")
        wait_dump(page, lambda d: "Automatisch verder: uit" in d["texts"])
        key(page, "Escape", "Escape", 27)
        wait_dump(page, lambda d: d["panels"] == ["ThemePanel"] and d["focus"] == "Rekenen")
        key(page, "Enter", "Enter", 13)
        wait_dump(page, lambda d: d["panels"] == ["ChapterPanel"] and d["focus"] == "Breuken")
        key(page, "Enter", "Enter", 13)
        content = edition.content
        for i in range(7):
            dump = wait_dump(page, lambda d: quizapp.position_of(d) == "vraag %d van 7" % (i + 1)
                             and d["focus"] is not None)
            question = content.question_on_screen(dump)
            if content.kind(question) == "meerkeuze":
                options = content.options[content.questions[question][1]]
                shown = [b["text"] for b in dump["buttons"] if b["text"] in options]
                n = shown.index(content.right_answer(question)) + 1
                key(page, str(n), "Digit%d" % n, 48 + n, text=str(n))
                wait_dump(page, lambda d: d["focus"] == "Verder")
                key(page, "Enter", "Enter", 13)
            else:
                page.call("Input.insertText", {"text": content.right_answer(question)})
                key(page, "Enter", "Enter", 13)
                wait_dump(page, lambda d: d["focus"] == "Verder")
                key(page, "Enter", "Enter", 13)
        result = wait_dump(page, lambda d: d["panels"] == ["ResultPanel"])
        check("7 uit 7\nvragen\ngoed" in result["texts"], "all right: %r" % result["texts"])
        key(page, "Escape", "Escape", 27)
        wait_dump(page, lambda d: d["panels"] == ["ThemePanel"])
    finally:
        edition.remove()


def page_focus(page):
    return page.evaluate("(() => { const a = document.activeElement; "
                         "return a && a.classList.contains('copied') ? a.textContent : null; })()")


def case_the_pages_focus_follows_the_keyboards_ring():
    """A screen reader says what has the page's focus: it moves with the app's ring, and
    a key on the focused copy acts once, as the app's own key."""
    edition = quizapp.Edition()
    try:
        page = fixture_page(edition.context, edition=edition)
        tree = Tree(page)
        wait_dump(page, lambda d: d["fields"] and d["fields"][0]["focused"])
        page.call("Input.insertText", {"text": "Anna"})
        key(page, "Enter", "Enter", 13)
        wait_dump(page, lambda d: d["panels"] == ["ThemePanel"])
        time.sleep(0.5)  # the panel fades in
        check(page_focus(page) is None, "no ring yet, the copy takes no focus")
        key(page, "Tab", "Tab", 9)
        wait_dump(page, lambda d: d["focus"] == "Rekenen")
        page.wait_for("document.activeElement.textContent === 'Rekenen'")
        focused = [(r, n) for r, n, node in tree.nodes() if r != "RootWebArea"
                   and any(p["name"] == "focused" and p["value"]["value"]
                           for p in node.get("properties", []))]
        check(focused == [("button", "Rekenen")], "the reader's focus: %r" % focused)
        for _ in range(3):
            key(page, "Tab", "Tab", 9, shift=True)
            if json_line(page, "dump")["focus"] == "Instellingen":
                break
        page.wait_for("document.activeElement.textContent === 'Instellingen'")
        key(page, "Enter", "Enter", 13)
        wait_dump(page, lambda d: d["panels"] == ["SettingsPanel"] and d["focus"] is not None)
        key(page, "ArrowDown", "ArrowDown", 40)
        page.wait_for("document.activeElement.textContent === 'Automatisch verder: aan'")
        for name, code, number, text in (("Enter", "Enter", 13, None), (" ", "Space", 32, " ")):
            before = json_line(page, "prefs").get("AutoContinue", "aan")
            key(page, name, code, number, text=text)
            time.sleep(0.3)
            page.driver("frames 5")
            after = json_line(page, "prefs").get("AutoContinue")
            check(after == {"aan": "uit", "uit": "aan"}[before],
                  "%s on the focused copy toggles once: %r to %r" % (code, before, after))
    finally:
        edition.remove()


AXE = os.environ.get("QUIZ_AXE", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                              "build", "npm", "node_modules", "axe-core", "axe.min.js"))


def serious_violations(page):
    """axe-core's serious and critical findings on the page as it stands."""
    if not page.evaluate("typeof window.axe !== 'undefined'"):
        check(os.path.isfile(AXE), "no axe-core at %s (tools/setup web-test installs it)" % AXE)
        with open(AXE, encoding="utf-8") as f:
            page.evaluate(f.read() + "\n;true")
    found = page.evaluate("axe.run(document).then(r => r.violations.filter("
                          "v => v.impact === 'serious' || v.impact === 'critical').map("
                          "v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', ')))")
    return found


def case_axe_finds_nothing_serious_on_any_screen():
    edition = quizapp.Edition()
    try:
        page = fixture_page(edition.context, edition=edition)
        app = browserapp.BrowserApp.on(page, edition)
        screens = {}

        def look(name):
            app.send("frames 30")
            screens[name] = serious_violations(page)

        look("login")
        app.send("type Anna")
        app.click("Start")
        look("themes")
        app.click("Instellingen")
        look("settings")
        app.send("key escape")
        app.send("frames 30")
        app.click("Rekenen")
        look("chapters")
        app.click("Breuken", settle=30)
        look("question")
        app.click("Thema's")
        look("leave dialog")
        app.click("Nee")
        while quizapp.position_of(app.dump()) is not None:
            question = edition.content.question_on_screen(app.dump())
            if edition.content.kind(question) != "meerkeuze":
                app.send("type xxxxxxxx")
                app.send("key enter")
                look("open question judged")
                app.click("Verder", settle=30)
            else:
                cases_quiz.answer(app, right=False)
        look("result")
        app.click_in_view("Bekijk je antwoorden")
        look("review")
        app.send("key escape")
        app.send("frames 30")
        app.click("Resultaten")
        look("results overview")
        bad = {name: found for name, found in screens.items() if found}
        check(not bad, "serious or critical findings: %r" % bad)
    finally:
        edition.remove()


def label_height(page, text):
    report = json_line(page, "layout")
    return next(l for l in report["labels"] if l["text"] == text)["rect"][3], report["size"]


def case_page_zoom_enlarges_the_text():
    """Browser zoom as Chromium's zoom does it to a page: the CSS viewport shrinks and the
    device pixel ratio grows by the zoom (Emulation.setDeviceMetricsOverride), so the
    canvas keeps its pixels; the text grows with the zoom, the pupil's setting stays."""
    edition = quizapp.Edition()
    try:
        page = fixture_page(edition.context, edition=edition)
        for line in ("type Anna", "click Start", "frames 30"):
            page.driver(line)
        plain, size = label_height(page, "Rekenen")
        check(size == [540, 960], "drawn at 540x960: %r" % size)
        for zoom, css in ((2, (270, 480)), (1.25, (432, 768))):
            page.resize(css[0], css[1], zoom)
            page.wait_for("canvas.width === 540 && canvas.height === 960 && "
                          "window.devicePixelRatio === %r" % zoom)
            page.driver("frames 10")
            zoomed, size = label_height(page, "Rekenen")
            check(size == [540, 960], "the same pixels at %r%%: %r" % (zoom * 100, size))
            check(abs(zoomed / plain - zoom) < 0.15,
                  "the text at %r%%: %r against %r" % (zoom * 100, zoomed, plain))
        page.driver("click Instellingen")
        page.driver("frames 30")
        check("Tekstgrootte: 100%" in json_line(page, "dump")["texts"],
              "the pupil's own text size is left alone")
        page.driver("key escape")
        page.driver("frames 30")
        page.resize(540, 960, 1)
        page.wait_for("window.devicePixelRatio === 1")
        page.driver("frames 10")
        check(label_height(page, "Rekenen")[0] == plain, "back at 100%: the text as it was")
    finally:
        edition.remove()


def header_pixel(page):
    """A pixel of the header, as the canvas shows it."""
    return page.evaluate("""(() => {
        const c = document.createElement('canvas');
        c.width = c.height = 1;
        const g = c.getContext('2d');
        g.drawImage(canvas, 5, 5, 1, 1, 0, 0, 1, 1);
        return Array.from(g.getImageData(0, 0, 1, 1).data.slice(0, 3));
    })()""")


def case_the_dark_look_follows_the_browsers_preference_until_the_pupil_chooses():
    edition = quizapp.Edition()
    try:
        page = fixture_page(edition.context, edition=edition)
        page.call("Emulation.setEmulatedMedia",
                  {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        for line in ("type Anna", "click Start", "frames 30"):
            page.driver(line)
        check(quizapp.near(header_pixel(page), "#0A101B", 8),
              "a browser that prefers dark: dark: %r" % header_pixel(page))
        page.call("Emulation.setEmulatedMedia",
                  {"features": [{"name": "prefers-color-scheme", "value": "light"}]})
        page.driver("frames 5")
        check(quizapp.near(header_pixel(page), "#1B2945"),
              "the preference changed while open: light: %r" % header_pixel(page))
        page.driver("click Instellingen")
        page.driver("frames 30")
        page.driver("click Donker thema: uit")
        page.driver("frames 5")
        check(json_line(page, "prefs").get("DarkTheme") == "aan", "the choice is stored")
        check(quizapp.near(header_pixel(page), "#0A101B", 8), "dark at once")
        page.call("Emulation.setEmulatedMedia",
                  {"features": [{"name": "prefers-color-scheme", "value": "light"}]})
        page.evaluate("window.quizStoreSynced()")
        page.reload()
        page.driver("frames 30")
        check(quizapp.near(header_pixel(page), "#0A101B", 8),
              "the pupil's choice outlasts the browser's: %r" % header_pixel(page))
    finally:
        edition.remove()
