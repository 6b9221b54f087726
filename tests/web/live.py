"""A pupil at the browser build: real touches, clicks and keys through the
DevTools protocol's input events, on the page's own real-time clock. The
screen is read through the driver commands that only look (dump, layout),
which run no frame and leave the app on the real clock."""

import json
import time

import browserapp
from quizapp import Failure, check

# The two ways in: a phone held upright, and a laptop with a mouse.
PHONE = {"name": "phone 360x640 touch", "width": 360, "height": 640, "scale": 3, "touch": True}
# Seconds a screen stands still before a pupil's tap (a panel fades in over 0.2 s).
SETTLE = 0.3
LAPTOP = {"name": "laptop 1366x768 mouse", "width": 1366, "height": 768, "scale": 1, "touch": False}


class Pupil:
    def __init__(self, context, edition, profile, seed=7):
        self.profile = profile
        self.scale = profile["scale"]
        self.touch = profile["touch"]
        setup = {"args": ["--resources", browserapp.RESOURCES, "--seed", str(seed)],
                 "files": browserapp.fixture_files(edition.root), "noServiceWorker": True}
        self.page = context.page(profile["width"], profile["height"], self.scale)
        self.page.resize(profile["width"], profile["height"], self.scale, mobile=self.touch)
        if self.touch:
            self.page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.page.before_load("window.quizTestSetup = %s;" % json.dumps(setup))
        self.page.open(browserapp.SESSION["server"].url + "index.html")
        self.edition = edition

    def fail(self, message):
        raise Failure("%s: %s" % (self.profile["name"], message))

    def expect(self, condition, message):
        if not condition:
            self.fail(message)

    # --- reading the screen (commands that only look) -------------------------

    def look(self, command):
        answer = self.page.driver(command)
        check(not answer.startswith("error:"), "%s: %s" % (command, answer))
        return json.loads(answer)

    def dump(self):
        return self.look("dump")

    def layout(self):
        return self.look("layout")

    def until(self, what, test, timeout=5.0):
        """Reads the screen until test(dump) holds; that dump."""
        end = time.monotonic() + timeout
        while True:
            dump = self.dump()
            if test(dump):
                return dump
            if time.monotonic() > end:
                self.fail("waited %.1f s for %s: %r" % (timeout, what, dump))
            time.sleep(0.03)

    # --- input ----------------------------------------------------------------

    def _point(self, x, y):
        """Device pixels of the layout report to the page's CSS pixels."""
        return x / self.scale, y / self.scale

    def press_at(self, x, y):
        x, y = self._point(x, y)
        if self.touch:
            self.page.call("Input.dispatchTouchEvent", {
                "type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 1}]})
            time.sleep(0.06)
            self.page.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        else:
            self.page.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
            self.page.call("Input.dispatchMouseEvent", {
                "type": "mousePressed", "x": x, "y": y, "button": "left", "clickCount": 1})
            time.sleep(0.06)
            self.page.call("Input.dispatchMouseEvent", {
                "type": "mouseReleased", "x": x, "y": y, "button": "left", "clickCount": 1})

    def scroll(self, x, y, pixels):
        """Moves the content under (x, y) up by `pixels` (device pixels; < 0: down) as the
        profile's pupil does: a finger's drag, or the mouse wheel."""
        cx, cy = self._point(x, y)
        distance = pixels / self.scale
        if self.touch:
            self.page.call("Input.dispatchTouchEvent", {
                "type": "touchStart", "touchPoints": [{"x": cx, "y": cy, "id": 1}]})
            for step in range(1, 9):
                time.sleep(0.02)
                self.page.call("Input.dispatchTouchEvent", {
                    "type": "touchMove", "touchPoints": [{"x": cx, "y": cy - distance * step / 8, "id": 1}]})
            time.sleep(0.05)
            self.page.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        else:
            self.page.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": cx, "y": cy})
            self.page.call("Input.dispatchMouseEvent", {
                "type": "mouseWheel", "x": cx, "y": cy, "deltaX": 0, "deltaY": distance})
        time.sleep(0.15)

    def tap(self, text, timeout=6.0):
        """Taps the button showing `text` once a finger can reach it; one outside the
        middle of the screen is scrolled towards it first, as far as its list goes.
        A pupil taps what has come to rest: the screen must have stood still for
        SETTLE seconds (a panel fading in lets taps through to what lies below)."""
        end = time.monotonic() + timeout
        seen, since, scrolls, idle_scrolls = None, time.monotonic(), 0, 0
        while True:
            report = self.layout()
            panels = self.dump()["panels"]
            width, height = report["size"]
            found = [b for b in report["buttons"] if b["text"] == text and b["interactable"]]
            now = time.monotonic()
            if found:
                rect = found[-1]["rect"]
                x, y, w, h = rect
                centre = y + h / 2
                middle = abs(centre - height / 2) < height * 0.2
                if (rect, panels) != seen:
                    seen, since = (rect, panels), now
                settled = now - since >= SETTLE
                if settled and found[-1]["reachable"] and (middle or idle_scrolls >= 2):
                    self.press_at(x + w / 2, centre)
                    return
                if settled and not middle and scrolls < 8:
                    # Beside the button, on the list that holds it; a scroll that did
                    # not move it counts towards the list's end.
                    scrolls += 1
                    self.scroll(min(x + w + 4, width - 2), height / 2,
                                max(-height * 0.4, min(height * 0.4, centre - height / 2)))
                    after = [b["rect"] for b in self.layout()["buttons"] if b["text"] == text]
                    idle_scrolls = idle_scrolls + 1 if after and after[-1] == rect else 0
                    continue
            if now > end:
                self.fail("no reachable %r within %.1f s: %r" % (text, timeout, report["buttons"]))
            time.sleep(0.05)

    def key(self, key, code, keycode):
        for kind in ("rawKeyDown", "keyUp"):
            self.page.call("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                      "windowsVirtualKeyCode": keycode})
            time.sleep(0.03)

    def type(self, text):
        """Types on the keyboard, one key a character."""
        for ch in text:
            self.page.call("Input.dispatchKeyEvent", {"type": "keyDown", "key": ch, "text": ch,
                                                      "unmodifiedText": ch})
            self.page.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": ch})
            time.sleep(0.03)

    def escape(self):
        self.key("Escape", "Escape", 27)

    def enter(self):
        self.key("Enter", "Enter", 13)

    def reload_asks_first(self):
        """Reloads the page as a pupil would (F5); whether the browser's leave prompt
        asked first. Asked, the pupil stays; not asked, the page has reloaded."""
        asked = len(self.page.dialogs)
        self.page.evaluate("window.quizReloading = true; setTimeout(() => location.reload(), 0)")
        # Nothing is asked of the page meanwhile: an open prompt holds its scripts.
        end = time.monotonic() + 2
        while time.monotonic() < end and len(self.page.dialogs) == asked:
            time.sleep(0.05)
        if len(self.page.dialogs) > asked:
            self.expect(self.page.dialogs[-1]["type"] == "beforeunload",
                        "the prompt is the leave prompt: %r" % self.page.dialogs[-1])
            self.page.call("Page.handleJavaScriptDialog", {"accept": False})
            return True
        self.page.wait_for("!window.quizReloading && typeof window.quizDriver === 'function'")
        return False

    def back_button(self):
        """The browser's own back button."""
        history = self.page.call("Page.getNavigationHistory")
        entry = history["entries"][history["currentIndex"] - 1]
        self.page.call("Page.navigateToHistoryEntry", {"entryId": entry["id"]})
