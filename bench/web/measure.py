"""The browser build's budgets, in headless Chromium, one edition at a time:
- first screen: milliseconds from navigation to the app's first drawn frame
  (the page's "quiz-first-frame" mark), fresh storage each run, median of 5;
- size: what a first visit downloads for an edition: the gzip copies of
  quiz-app.wasm and of the edition's and the fonts' data packages, and
  separately the scripts (the page's as they are, the app's gzip copy);
- idle: over 3 s of a still login screen, the animation frames the page asks
  for and the main thread's busy time (the DevTools "TaskDuration" metric).

  python3 bench/web/measure.py build/web
"""

import json
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.dont_write_bytecode = True

import cdp  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import editions  # noqa: E402

EDITIONS = tuple(editions.folders())
COUNT_FRAMES = """
window.quizFrameRequests = 0;
const requestFrame = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => { window.quizFrameRequests++; return requestFrame(callback); };
"""


def sizes(folder, names):
    return sum(os.path.getsize(os.path.join(folder, name)) for name in names)


def first_screen(browser, server, edition):
    context = browser.context()
    try:
        page = context.page()
        page.open(server.url + "index.html?edition=" + edition)
        page.wait_for("performance.getEntriesByName('quiz-first-frame').length > 0")
        return page.evaluate("performance.getEntriesByName('quiz-first-frame')[0].startTime")
    finally:
        context.close()


def idle(browser, server, edition, seconds=3.0):
    """Frames asked for a second and busy share on the login screen (its field
    has the caret) and on the theme list, reached by real input only: text
    through the page's input element and a mouse click on Start."""
    context = browser.context()
    try:
        page = context.page()
        page.before_load(COUNT_FRAMES)
        page.open(server.url + "index.html?edition=" + edition)
        page.wait_for("performance.getEntriesByName('quiz-first-frame').length > 0")
        page.call("Performance.enable")

        def sample():
            metrics = {m["name"]: m["value"] for m in page.call("Performance.getMetrics")["metrics"]}
            return page.evaluate("window.quizFrameRequests"), metrics["TaskDuration"]

        def still():
            time.sleep(1.0)  # let whatever moved settle
            frames0, busy0 = sample()
            time.sleep(seconds)
            frames1, busy1 = sample()
            return (frames1 - frames0) / seconds, (busy1 - busy0) / seconds

        login = still()
        page.call("Input.insertText", {"text": "Bo"})
        time.sleep(0.2)
        start = next(b for b in json.loads(page.driver("layout"))["buttons"] if b["text"] == "Start")
        x, y, w, h = start["rect"]
        for kind in ("mousePressed", "mouseReleased"):
            page.call("Input.dispatchMouseEvent", {"type": kind, "x": x + w / 2, "y": y + h / 2,
                                                   "button": "left", "clickCount": 1})
            time.sleep(0.05)
        time.sleep(1.0)
        panels = json.loads(page.driver("dump"))["panels"]
        if "LoginPanel" in panels:
            raise cdp.BrowserError("real input did not log in: %r" % panels)
        return login, still()
    finally:
        context.close()


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
    server = cdp.Server(folder)
    browser = cdp.Browser()
    try:
        scripts = sizes(folder, ["index.html", "quiz-page.js", "quiz-app.js.gz"])
        print("edition    first screen ms      wasm+data  scripts   idle login         idle themes")
        print("           median (min..max)    gzipped    gzipped   frames/s  busy     frames/s  busy")
        for edition in EDITIONS:
            times = [first_screen(browser, server, edition) for _ in range(5)]
            size = sizes(folder, ["quiz-app.wasm.gz", edition + ".data.gz", "fonts.data.gz"])
            (login_frames, login_busy), (theme_frames, theme_busy) = idle(browser, server, edition)
            print("%-10s %5.0f (%4.0f..%4.0f)   %5.2f MB   %4.0f kB   %6.1f  %5.1f%%   %6.1f  %5.1f%%"
                  % (edition, statistics.median(times), min(times), max(times), size / 1e6,
                     scripts / 1e3, login_frames, login_busy * 100, theme_frames,
                     theme_busy * 100))
    finally:
        browser.close()
        server.stop()


if __name__ == "__main__":
    main()
