"""The browser build's animation frames against the floor's, in headless
Chromium on a local server (412x915 at DPR 2.625, as firstscreen.py), at 1x
and 4x CPU throttling: the slide from one question to the next.

- app: the norda edition, reached by real input only (text through the
  page's input element, mouse clicks where the driver's `layout` shows the
  buttons; commands that only look leave the app on its real clock): log in,
  the first theme, its first chapter, then per question a wrong answer and
  "Verder", which slides the next question in.
- floor: bench/web/floor with ?slide=N: the same kind of slide drawn by
  bare SDL, every frame whole.

Each animation frame's callback is timed on the page (its main-thread time:
the app's frame, drawing and upload to the canvas). Per slide (from the
tap on "Verder", or the floor's start, until 0.3 s later): the frames' ms
(median, 90th percentile, max over all slides), the frames a second while
it moves, and the gap from the tap to the first frame after it.

  cmake --build build/wasm --target floor
  python3 bench/web/frames.py build/web build/wasm/web-floor [SLIDES]
"""

import json
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
sys.dont_write_bytecode = True

import cdp  # noqa: E402
from quizapp import Content  # noqa: E402

GOAL_RATIO = 1.3
GOAL_FPS = 45
WIDTH, HEIGHT, SCALE = 412, 915, 2.625
SLIDE_WINDOW_MS = 300
# Every animation frame callback timed: [start, ms] in window.benchFrames.
TIME_FRAMES = """
window.benchFrames = [];
const requestFrame = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => requestFrame((stamp) => {
  const start = performance.now();
  try { callback(stamp); } finally { window.benchFrames.push([start, performance.now() - start]); }
});
"""


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def slide_stats(frames, starts):
    """Frame ms, frames a second and the gap of each slide from its start."""
    times, rates, gaps = [], [], []
    for start in starts:
        # Frames that end after the start: the floor marks its start inside its first frame.
        inside = [f for f in frames if start <= f[0] + f[1] and f[0] < start + SLIDE_WINDOW_MS]
        if len(inside) < 2:
            continue
        times += [ms for _, ms in inside]
        rates.append((len(inside) - 1) * 1000 / (inside[-1][0] - inside[0][0]))
        gaps.append(max(0.0, inside[0][0] - start))
    return times, rates, gaps


class App:
    def __init__(self, browser, server, slowdown):
        self.context = browser.context()
        self.page = self.context.page(WIDTH, HEIGHT, SCALE)
        self.page.before_load(TIME_FRAMES)
        self.page.open(server.url + "index.html?edition=norda")
        self.page.wait_for("performance.getEntriesByName('quiz-first-frame').length > 0")
        self.page.call("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        self.content = Content(os.path.join(HERE, "..", "..", "assets", "norda"))

    def look(self, command):
        return json.loads(self.page.driver(command))

    def button(self, test, timeout=10.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for b in self.look("layout")["buttons"]:
                if test(b.get("text", "")):
                    return b
            time.sleep(0.1)
        raise cdp.BrowserError("no such button: %r" % [b.get("text") for b in self.look("layout")["buttons"]])

    def click(self, found):
        x, y, w, h = found["rect"]
        x, y = (x + w / 2) / SCALE, (y + h / 2) / SCALE
        self.page.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                        "button": "left", "clickCount": 1})
        return self.page.evaluate("performance.now()")

    def settle(self, seconds=0.8):
        time.sleep(seconds)

    def slides(self, count):
        self.page.call("Input.insertText", {"text": "Bo"})
        self.settle(0.3)
        self.click(self.button(lambda t: t == "Start"))
        self.settle()
        themes = set(self.content_themes())
        self.click(self.button(lambda t: t in themes))
        self.settle()
        chapters = set(self.content_chapters())
        self.click(self.button(lambda t: t in chapters))
        self.settle(1.2)
        starts = []
        for _ in range(count):
            dump = self.look("dump")
            question = self.content.question_on_screen(dump)
            if self.content.kind(question) == "meerkeuze":
                wrong = self.content.wrong_option(question)
                self.click(self.button(lambda t: t == wrong))
            else:
                self.page.call("Input.insertText", {"text": "xxxxxxxx"})
                self.settle(0.3)
                for kind in ("keyDown", "keyUp"):
                    self.page.call("Input.dispatchKeyEvent", {
                        "type": kind, "key": "Enter", "code": "Enter",
                        "windowsVirtualKeyCode": 13, "text": "\r" if kind == "keyDown" else ""})
            self.settle()
            starts.append(self.click(self.button(lambda t: t == "Verder")))
            self.settle(1.0)
        return self.page.evaluate("window.benchFrames"), starts

    def content_themes(self):
        with open(os.path.join(HERE, "..", "..", "assets", "norda", "Database", "Themes.csv"),
                  encoding="utf-8") as f:
            return [line.split(",")[1] for line in f if line.strip()]

    def content_chapters(self):
        with open(os.path.join(HERE, "..", "..", "assets", "norda", "Database", "Chapters.csv"),
                  encoding="utf-8") as f:
            return [line.split(",")[1] for line in f if line.strip()]

    def close(self):
        self.context.close()


def floor_slides(browser, server, slowdown, count):
    context = browser.context()
    try:
        page = context.page(WIDTH, HEIGHT, SCALE)
        page.before_load(TIME_FRAMES)
        page.call("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        page.call("Page.navigate", {"url": server.url + "index.html?slide=%d" % count})
        page.wait_for("performance.getEntriesByName('floor-slides-done').length > 0", timeout=60)
        starts = page.evaluate(
            "performance.getEntriesByName('floor-slide').map((e) => e.startTime)")
        return page.evaluate("window.benchFrames"), starts
    finally:
        context.close()


def main():
    app_folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
    floor_folder = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/wasm/web-floor")
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 6
    app_server = cdp.Server(app_folder, cache_control=None)
    floor_server = cdp.Server(floor_folder, cache_control=None)
    browser = cdp.Browser()
    failed = False
    print("question slide, %d slides each (%dx%d at DPR %g); frame = main-thread ms of one "
          "animation frame" % (count, WIDTH, HEIGHT, SCALE))
    print("CPU  page   frame ms median / p90 / max   frames/s (min)   gap ms (max)   "
          "app/floor  goals <= %.1f, >= %d fps" % (GOAL_RATIO, GOAL_FPS))
    try:
        for slowdown in (1, 4):
            results = {}
            app = App(browser, app_server, slowdown)
            try:
                results["app"] = slide_stats(*app.slides(count))
            finally:
                app.close()
            results["floor"] = slide_stats(*floor_slides(browser, floor_server, slowdown, count))
            medians = {}
            for name in ("app", "floor"):
                times, rates, gaps = results[name]
                medians[name] = statistics.median(times)
                line = "%dx   %-5s  %6.1f / %5.1f / %5.1f        %5.1f (%5.1f)     %5.0f (%4.0f)" % (
                    slowdown, name, medians[name], percentile(times, 0.9), max(times),
                    statistics.median(rates), min(rates), statistics.median(gaps), max(gaps))
                if name == "app":
                    print(line)
                else:
                    ratio = medians["app"] / medians["floor"]
                    fps = min(results["app"][1])
                    ok = ratio <= GOAL_RATIO and fps >= GOAL_FPS
                    failed = failed or not ok
                    print(line + "      %5.2f      %s" % (ratio, "within" if ok else "OVER"))
    finally:
        browser.close()
        app_server.stop()
        floor_server.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
