"""The first load on a slow phone, in headless Chromium: CPU throttled 4x,
1.6 Mbps down, 150 ms latency, from a static server that does not compress.

For each edition and each way the server may mark its files (no cache header,
so the browser's heuristic freshness; or "Cache-Control: no-cache", so every
reuse asks the server first):
- cold: a fresh profile, navigation to the first drawn frame (the page's
  "quiz-first-frame" mark), and the bytes the server has sent when it is
  seen (bodies, the service worker's included);
- visit: every byte the server sent until the service worker controls the
  page, its install included;
- warm: the app opened again in a new page once the service worker controls
  the first.
Medians of RUNS runs, each cold run in a fresh browser context. The service
worker gets the same network profile as the page.

  python3 bench/web/firstload.py build/web [RUNS]
"""

import os
import statistics
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
sys.dont_write_bytecode = True

import cdp  # noqa: E402
import editions  # noqa: E402

EDITIONS = tuple(editions.folders())
LATENCY_MS = 150
DOWN_BYTES_PER_S = 1.6e6 / 8
UP_BYTES_PER_S = 0.75e6 / 8
CPU_SLOWDOWN = 4
BUDGET_BYTES = 1.5e6
BUDGET_COLD_MS = 8000
BUDGET_WARM_MS = 800

FIRST_FRAME = "performance.getEntriesByName('quiz-first-frame').length > 0"
NETWORK = {"offline": False, "latency": LATENCY_MS, "downloadThroughput": DOWN_BYTES_PER_S,
           "uploadThroughput": UP_BYTES_PER_S}


def throttle_service_workers(browser):
    """Every service worker starts paused, gets the network profile, then runs
    (from a thread of its own: the browser's reader thread must not wait)."""
    def attached(message):
        if message.get("method") != "Target.attachedToTarget":
            return
        session = message["params"]["sessionId"]

        def setup():
            if message["params"]["targetInfo"]["type"] == "service_worker":
                browser.send("Network.enable", session=session)
                browser.send("Network.emulateNetworkConditions", NETWORK, session=session)
            browser.send("Runtime.runIfWaitingForDebugger", session=session)
        threading.Thread(target=setup, daemon=True).start()

    browser._listeners.setdefault(None, []).append(attached)
    browser.send("Target.setAutoAttach", {"autoAttach": True, "waitForDebuggerOnStart": True,
                                          "flatten": True})


def throttled(page):
    page.call("Network.enable")
    page.call("Network.emulateNetworkConditions", NETWORK)
    page.call("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})


def first_frame_ms(page, url):
    page.call("Page.navigate", {"url": url})
    page.wait_for(FIRST_FRAME, timeout=120)
    return page.evaluate("performance.getEntriesByName('quiz-first-frame')[0].startTime")


def one_visit(browser, server, url):
    """(cold ms, wire bytes to the first frame, bytes of the whole visit, warm ms)."""
    context = browser.context()
    try:
        page = context.page(360, 640, 3)
        throttled(page)
        with server.lock:
            server.sent_bytes = 0
        cold = first_frame_ms(page, url)
        wire = server.sent_bytes
        page.wait_for("navigator.serviceWorker.controller !== null", timeout=180)
        visit = server.sent_bytes
        page.close()
        page = context.page(360, 640, 3)  # a pupil opening the app again
        throttled(page)
        warm = first_frame_ms(page, url)
        return cold, wire, visit, warm
    finally:
        context.close()


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    server = cdp.Server(folder, cache_control=None)
    browser = cdp.Browser()
    throttle_service_workers(browser)
    print("Throttled: %dx CPU, %.1f Mbps down, %d ms latency; server without compression; "
          "median of %d" % (CPU_SLOWDOWN, DOWN_BYTES_PER_S * 8 / 1e6, LATENCY_MS, runs))
    print("edition    cache header  cold ms  wire kB  visit kB  warm ms   budgets (%.1f MB, %d s, %.1f s)"
          % (BUDGET_BYTES / 1e6, BUDGET_COLD_MS / 1000, BUDGET_WARM_MS / 1000))
    failed = False
    try:
        for edition in EDITIONS:
            for header in (None, "no-cache"):
                server.cache_control = header
                url = server.url + "index.html?edition=" + edition
                results = [one_visit(browser, server, url) for _ in range(runs)]
                cold, wire, visit, warm = (statistics.median(r[i] for r in results) for i in range(4))
                ok = wire <= BUDGET_BYTES and cold <= BUDGET_COLD_MS and warm <= BUDGET_WARM_MS
                failed = failed or not ok
                print("%-10s %-12s  %7.0f  %7.0f  %8.0f  %7.0f   %s"
                      % (edition, header or "(none)", cold, wire / 1e3, visit / 1e3, warm,
                         "within" if ok else "OVER"))
    finally:
        browser.close()
        server.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
