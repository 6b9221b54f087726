"""What only the browser build has to get right: the data folder across
reloads and browser restarts, the offline copy, real taps and keys on the
canvas, the canvas size, and two tabs on one store."""

import base64
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import browserapp
import cdp
import quizapp
from quizapp import check
import cases_quiz

SESSION = browserapp.SESSION
WEB_SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def fixture_page(context, seed=7, width=540, height=960, scale=1, edition=None):
    """A page of the fixture edition (as the e2e cases run it)."""
    setup = {"args": ["--resources", browserapp.RESOURCES, "--seed", str(seed)],
             "files": browserapp.fixture_files(edition.root), "noServiceWorker": True}
    page = context.page(width, height, scale)
    page.before_load("window.quizTestSetup = %s;" % json.dumps(setup))
    page.open(SESSION["server"].url + "index.html")
    return page


def json_line(page, command):
    answer = page.driver(command)
    check(not answer.startswith("error:"), "%s: %s" % (command, answer))
    return json.loads(answer)


def finish_chapter(app, theme, chapter):
    """Logs in as Anna and answers a whole chapter right, to its result."""
    app.send("type Anna")
    app.click("Start")
    app.click(theme)
    app.click(chapter, settle=30)
    while quizapp.position_of(app.dump()) is not None:
        cases_quiz.answer(app)
    app.send("frames 30")


def stored_chapters(prefs):
    return sorted(k for k in prefs if k.startswith("chapter_") and k.endswith("_result"))


def case_reload_and_restart_keep_name_and_result():
    edition = quizapp.Edition()
    try:
        # The browser's own profile on disk, so that a restart finds it.
        own = cdp.Browser()
        profile = own.profile
        context = own.default_context()
        app = browserapp.BrowserApp.on(fixture_page(context, edition=edition), edition)
        finish_chapter(app, "Rekenen", "Breuken")
        results = stored_chapters(app.prefs())
        check(results, "the finished chapter is stored")
        app.page.evaluate("window.quizStoreSynced()")

        app.page.reload()
        app.pending = []
        dump = app.dump()
        check("LoginPanel" not in dump["panels"], "a reload skips the login: %r" % dump["panels"])
        prefs = app.prefs()
        check(prefs.get("name") == "Anna" or "Anna" in json.dumps(prefs), "the name is kept: %r" % prefs)
        check(stored_chapters(prefs) == results, "the result is kept: %r" % prefs)
        own.close(keep_profile=True)

        again = cdp.Browser(profile=profile)
        try:
            page = fixture_page(again.default_context(), edition=edition)
            prefs = json_line(page, "prefs")
            check(stored_chapters(prefs) == results, "a browser restart keeps the result: %r" % prefs)
            check("LoginPanel" not in json_line(page, "dump")["panels"], "and the name")
        finally:
            again.close()
    finally:
        edition.remove()


def case_every_edition_opens_from_its_address():
    # The page's list, the data packages and the manifests are written by the
    # build from its list of editions: each asset folder must open as itself,
    # and no edition or an unknown one as norda.
    shipped = sorted(e for e in os.listdir(ASSETS)
                     if os.path.isfile(os.path.join(ASSETS, e, "ApplicationConfig", "ApplicationConfig.json")))
    check("norda" in shipped and len(shipped) >= 3, "the asset folders: %r" % shipped)
    addresses = [("?edition=" + e, e) for e in shipped] + [("", "norda"), ("?edition=talma", "norda")]
    for query, edition in addresses:
        context = SESSION["browser"].context()  # its own store: every run starts at the login
        try:
            page = context.page()
            page.before_load("window.quizTestSetup = {noServiceWorker: true};")
            page.open(SESSION["server"].url + "index.html" + query)
            page.driver("type Anna")
            page.driver("click Start")
            page.driver("frames 30")
            texts = json_line(page, "dump")["texts"]
            with open(os.path.join(ASSETS, edition, "Database", "Themes.csv"), newline="", encoding="utf-8") as f:
                themes = [row[1].strip() for row in csv.reader(f) if row]
            check(themes and all(t in texts for t in themes),
                  "%r shows the themes of %s %r: %r" % (query, edition, themes, texts))
            link = page.evaluate("document.querySelector('link[rel=manifest]').getAttribute('href')")
            check(link == "manifest-%s.webmanifest" % edition, "%r links %r" % (query, link))
            with open(os.path.join(SESSION["folder"], link), encoding="utf-8") as f:
                manifest = json.load(f)
            check(manifest["start_url"] == "index.html?edition=" + edition, "%s: %r" % (link, manifest))
            title = page.evaluate("document.title")
            check(title == manifest["name"] and "_" not in title, "%r: the tab is titled %r" % (query, title))
            maskable = [i for i in manifest["icons"] if i["purpose"] == "maskable"]
            check(len(maskable) == 1, "%s has one maskable icon: %r" % (link, manifest["icons"]))
            shape = quizapp.read_png(os.path.join(SESSION["folder"], maskable[0]["src"]))
            check(len(shape) == 512 and len(shape[0]) == 512 and shape[0][0] == shape[256][40],
                  "the maskable icon is 512 pixels, its tile's colour to the edge")
            warned = any("Unknown edition" in line for line in page.console)
            check(warned == (query == "?edition=talma"), "%r warns: %r" % (query, page.console))
        finally:
            context.close()


def case_offline_reload_starts():
    server = cdp.Server(SESSION["folder"])
    context = SESSION["browser"].context()
    try:
        page = context.page()
        page.open(server.url + "index.html?edition=talma-one")
        # Installed (every file cached) and in control of the page.
        page.wait_for("navigator.serviceWorker.controller !== null")
        cached = page.evaluate("caches.keys().then(k => Promise.all(k.map(n => caches.open(n)"
                               ".then(c => c.keys())))).then(l => l.flat().length)")
        check(cached >= 10, "the service worker cached the build: %s entries" % cached)
        server.stop()
        server = None
        page.reload()
        dump = json_line(page, "dump")
        check(dump["panels"] == ["LoginPanel"], "the app starts without the server: %r" % dump)
        check(page.evaluate("document.getElementById('status').textContent") == "", "no error shown")
    finally:
        if server:
            server.stop()
        context.close()


def centre(layout, text, kind="buttons"):
    item = next((b for b in layout[kind] if b["text"] == text), None)
    check(item is not None, "no %r on screen: %r" % (text, [b["text"] for b in layout[kind]]))
    x, y, w, h = item["rect"]
    return x + w / 2, y + h / 2


def case_real_mouse_and_touch_taps_reach_the_right_button():
    edition = quizapp.Edition()
    context = edition.context
    try:
        # A dense screen: the canvas is 2 device pixels per CSS pixel.
        page = fixture_page(context, edition=edition, width=400, height=700, scale=2)
        page.driver("type Bo")
        check(page.evaluate("[canvas.width, canvas.height]") == [800, 1400],
              "the canvas is drawn in device pixels: %r" % page.evaluate("[canvas.width, canvas.height]"))
        x, y = centre(json_line(page, "layout"), "Start")
        for kind in ("mousePressed", "mouseReleased"):
            page.call("Input.dispatchMouseEvent", {"type": kind, "x": x / 2, "y": y / 2,
                                                   "button": "left", "clickCount": 1})
            time.sleep(0.05)
        page.driver("frames 20")
        dump = json_line(page, "dump")
        check("LoginPanel" not in dump["panels"], "a mouse click on Start logs in: %r" % dump["panels"])

        x, y = centre(json_line(page, "layout"), "Rekenen")
        point = {"x": x / 2, "y": y / 2, "id": 1}
        page.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        time.sleep(0.05)
        page.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        time.sleep(0.05)
        page.driver("frames 30")
        dump = json_line(page, "dump")
        check("Breuken" in " ".join(b["text"] for b in dump["buttons"]),
              "a touch on a theme opens its chapters: %r" % dump["texts"])

        # Following the viewport: a rotation to landscape.
        page.resize(700, 400, 2)
        page.wait_for("canvas.width === 1400 && canvas.height === 800")
        check(json_line(page, "layout")["size"] == [1400, 800], "the app follows the canvas")
    finally:
        edition.remove()


def case_back_button_and_escape_ask_before_leaving_a_quiz():
    edition = quizapp.Edition()
    context = edition.context
    try:
        page = fixture_page(context, edition=edition)
        for line in ("type Anna", "click Start", "frames 20", "click Rekenen", "frames 20",
                     "click Breuken", "frames 30"):
            page.driver(line)
        check(quizapp.position_of(json_line(page, "dump")) == "vraag 1 van 7", "in the quiz")

        def warning_shown():
            # Shown, and taking taps: the dialog has faded in.
            for _ in range(40):
                page.driver("frames 2")
                dump = json_line(page, "dump")
                nee = quizapp.button(dump, "Nee")
                if cases_quiz.LEAVE_WARNING in dump["texts"] and nee and nee["interactable"]:
                    return True
                time.sleep(0.05)
            return False

        url = page.evaluate("location.href")
        page.evaluate("history.back()")
        check(warning_shown(), "the back button asks first")
        check(page.evaluate("location.href") == url, "and the page stays")
        page.driver("click Nee")
        page.driver("frames 30")
        check(quizapp.position_of(json_line(page, "dump")) is not None, "Nee goes back to the quiz")

        for kind in ("rawKeyDown", "keyUp"):
            page.call("Input.dispatchKeyEvent", {"type": kind, "key": "Escape", "code": "Escape",
                                                 "windowsVirtualKeyCode": 27})
            time.sleep(0.05)
        check(warning_shown(), "Escape asks too")
    finally:
        edition.remove()


def case_two_tabs_lose_no_result():
    edition = quizapp.Edition()
    context = edition.context
    try:
        first = browserapp.BrowserApp(edition)
        first.page.driver("dump")
        second_page = fixture_page(context, edition=edition)
        time.sleep(0.3)
        status = second_page.evaluate("document.getElementById('status').textContent")
        check("ander tabblad" in status, "the second tab says the app is open elsewhere: %r" % status)
        finish_chapter(first, "Rekenen", "Breuken")
        check(first.finish() == 0, "the first tab quits cleanly")
        # The first tab is closed: the second one starts on the saved store.
        second = browserapp.BrowserApp.on(second_page, edition)
        second.send("frames 30")  # the login passes on by itself: let it finish
        dump = second.dump()
        check("LoginPanel" not in dump["panels"], "the second tab sees the stored name")
        second.click("Rekenen")
        second.click("Procenten", settle=30)
        while quizapp.position_of(second.dump()) is not None:
            cases_quiz.answer(second)
        second.send("frames 30")
        check(second.finish() == 0, "the second tab quits cleanly")

        third = browserapp.BrowserApp(edition)
        results = stored_chapters(third.prefs())
        third.finish()
        check(len(results) == 2, "both tabs' results are stored: %r" % results)
    finally:
        edition.remove()


def case_phone_keyboard_text_reaches_the_focused_field():
    edition = quizapp.Edition()
    try:
        page = fixture_page(edition.context, edition=edition)
        # The login field has focus: the page's input element takes a phone
        # keyboard's text (insertText is what its keys send), and erasing
        # on it arrives as an input event, not as a key.
        page.wait_for("document.activeElement === document.getElementById('keyboard')")
        page.call("Input.insertText", {"text": "Zoë"})
        page.evaluate("document.getElementById('keyboard').dispatchEvent("
                      "new InputEvent('input', {inputType: 'deleteContentBackward'}))")
        page.call("Input.insertText", {"text": "e"})
        page.wait_for("window.quizDriver('dump').then(d => JSON.parse(d).fields[0].text === 'Zoe')", timeout=10)
    finally:
        edition.remove()


def case_a_damaged_store_starts_clean_with_a_warning():
    edition = quizapp.Edition()
    try:
        app = browserapp.BrowserApp(edition)
        app.send("type Anna")
        app.click("Start")
        check(app.finish() == 0, "first run")
        # Garbage in place of the stored file, as a broken disk could leave it.
        store = "/data/quiz-app/norda/preferences.store"
        garbage = base64.b64encode(b"\x00\x01 not a store \xff\xfe").decode()
        setup = {"args": ["--resources", browserapp.RESOURCES, "--seed", "7"],
                 "files": {**browserapp.fixture_files(edition.root),
                           store: garbage, store + ".bac": garbage},
                 "noServiceWorker": True}
        page = edition.context.page()
        page.before_load("window.quizTestSetup = %s;" % json.dumps(setup))
        page.open(SESSION["server"].url + "index.html")
        dump = json_line(page, "dump")
        check(dump["panels"] == ["LoginPanel"], "the app starts at the login: %r" % dump["panels"])
        check(any("warning" in line for line in page.console), "with a warning: %r" % page.console)
        check(not page.errors, "and no crash: %r" % page.errors)
    finally:
        edition.remove()


def case_a_new_build_replaces_the_offline_copy():
    folder = tempfile.mkdtemp(prefix="quiz-web-build-")
    build = os.path.join(folder, "web")
    shutil.copytree(SESSION["folder"], build)
    server = cdp.Server(build)
    context = SESSION["browser"].context()
    try:
        page = context.page()
        page.open(server.url + "index.html")
        page.wait_for("navigator.serviceWorker.controller !== null")
        old = page.evaluate("caches.keys()")
        check(len(old) == 1, "one offline copy: %r" % old)
        # A new build: one file changes, and with it the worker's version.
        with open(os.path.join(build, "quiz-page.js"), "a") as f:
            f.write("\n// rebuilt\n")
        subprocess.run([sys.executable, os.path.join(WEB_SOURCES, "make_service_worker.py"),
                        os.path.join(WEB_SOURCES, "sw.js"), build], check=True)
        page.evaluate("navigator.serviceWorker.getRegistration().then(r => r.update())")
        page.wait_for("caches.keys().then(k => k.length === 1 && k[0] !== %s)" % json.dumps(old[0]))
        page.wait_for("caches.keys().then(k => caches.open(k[0])).then(c => c.match('quiz-page.js'))"
                      ".then(r => r.text()).then(t => t.includes('// rebuilt'))")
    finally:
        server.stop()
        context.close()
        shutil.rmtree(folder, ignore_errors=True)


def case_without_web_locks_the_page_says_a_second_tab_is_unguarded():
    edition = quizapp.Edition()
    try:
        setup = {"args": ["--resources", browserapp.RESOURCES, "--seed", "7"],
                 "files": browserapp.fixture_files(edition.root), "noServiceWorker": True}
        page = edition.context.page(540, 960, 1)
        page.before_load("delete Navigator.prototype.locks;")
        page.before_load("window.quizTestSetup = %s;" % json.dumps(setup))
        page.open(SESSION["server"].url + "index.html")
        dump = json_line(page, "dump")
        check(dump["panels"] == ["LoginPanel"], "the app starts: %r" % dump["panels"])
        status = page.evaluate("document.getElementById('status').textContent")
        check("twee tabbladen" in status, "the page says it cannot guard the store: %r" % status)
    finally:
        edition.remove()
