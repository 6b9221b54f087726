"""The browser build's first screen against its floor, in headless Chromium
on an unthrottled local server: milliseconds from navigation to the first
drawn frame of the app (its "quiz-first-frame" mark, the login screen) and of
the floor page (bench/web/floor: bare SDL2 and SDL_ttf with the same fonts and
emscripten, one screen like the login screen, "floor-first-frame"), at 1x and
4x CPU throttling, each run in a fresh browser context (no caches), alternated
so that both see the same machine. Also when each page's wasm download
started.

  cmake --build build/wasm --target floor
  python3 bench/web/firstscreen.py build/web build/wasm/web-floor [RUNS]
"""

import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.dont_write_bytecode = True

import cdp  # noqa: E402

GOAL = 1.3
WASM_START = """(() => {
  const wasm = performance.getEntriesByType('resource').find((e) => /\\.wasm(\\.gz)?$/.test(e.name));
  return wasm ? wasm.startTime : -1;
})()"""


def first_frame(browser, url, mark, slowdown):
    context = browser.context()
    try:
        page = context.page(412, 915, 2.625)
        page.call("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        page.call("Page.navigate", {"url": url})
        found = "performance.getEntriesByName('%s').length > 0" % mark
        page.wait_for(found, timeout=60)
        return (page.evaluate("performance.getEntriesByName('%s')[0].startTime" % mark),
                page.evaluate(WASM_START))
    finally:
        context.close()


def main():
    app_folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
    floor_folder = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/wasm/web-floor")
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    app_server = cdp.Server(app_folder, cache_control=None)
    floor_server = cdp.Server(floor_folder, cache_control=None)
    browser = cdp.Browser()
    print("first screen, median of %d (412x915 at DPR 2.625), ms" % runs)
    print("CPU   app (wasm from)     floor (wasm from)   app/floor  goal <= %.1f" % GOAL)
    failed = False
    try:
        for slowdown in (1, 4):
            app, floor = [], []
            for _ in range(runs):
                app.append(first_frame(browser, app_server.url + "index.html", "quiz-first-frame",
                                       slowdown))
                floor.append(first_frame(browser, floor_server.url + "index.html",
                                         "floor-first-frame", slowdown))
            app_ms = statistics.median(a for a, _ in app)
            floor_ms = statistics.median(f for f, _ in floor)
            ratio = app_ms / floor_ms
            failed = failed or ratio > GOAL
            print("%dx  %6.0f (%4.0f)      %6.0f (%4.0f)       %5.2f      %s"
                  % (slowdown, app_ms, statistics.median(w for _, w in app), floor_ms,
                     statistics.median(w for _, w in floor), ratio,
                     "within" if ratio <= GOAL else "OVER"))
    finally:
        browser.close()
        app_server.stop()
        floor_server.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
