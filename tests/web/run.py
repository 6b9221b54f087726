"""The browser build's tests in headless Chromium: every end-to-end case of
tests/e2e through window.quizDriver (the same commands as over the pipe),
then the browser's own cases. run.py BUILD_WEB_FOLDER [CASE...]"""

import glob
import importlib
import os
import sys
import traceback

sys.dont_write_bytecode = True  # no caches in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, HERE)

import quizapp  # noqa: E402
import browserapp  # noqa: E402
import cdp  # noqa: E402

# The cases take App and Edition from quizapp when they are imported.
quizapp.App = browserapp.BrowserApp
quizapp.Edition = browserapp.BrowserEdition

# Every case module of tests/e2e, then the browser's own.
CASE_MODULES = [importlib.import_module(os.path.basename(path)[:-3])
                for path in sorted(glob.glob(os.path.join(HERE, "..", "e2e", "cases_*.py")))]
CASE_MODULES.append(importlib.import_module("cases_browser"))
CASE_MODULES.append(importlib.import_module("cases_live"))
CASE_MODULES.append(importlib.import_module("cases_access"))
CASE_MODULES.append(importlib.import_module("cases_store"))


def main():
    folder = os.path.abspath(sys.argv[1])
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print("no browser build in %s (tools/setup web)" % folder)
        return 2
    cases = {}
    for module in CASE_MODULES:
        for name in dir(module):
            # A case about the native file system (a folder the page does
            # not have) says so; the browser's store has cases of its own.
            if name.startswith("case_") and not getattr(getattr(module, name), "native_only", False):
                cases[name[len("case_"):]] = getattr(module, name)
    chosen = sys.argv[2:] or sorted(cases)
    unknown = [name for name in chosen if name not in cases]
    if unknown:
        print("unknown case %s; known: %s" % (", ".join(unknown), ", ".join(sorted(cases))))
        return 2
    server = cdp.Server(folder)
    browser = cdp.Browser()
    browserapp.SESSION.update(browser=browser, server=server, folder=folder)
    failed = 0
    try:
        for name in chosen:
            try:
                cases[name]()
                print("ok   %s" % name, flush=True)
            except Exception:  # a failed check or a broken run: report and go on
                failed += 1
                print("FAIL %s" % name, flush=True)
                traceback.print_exc()
    finally:
        browser.close()
        server.stop()
    print("%d of %d browser cases passed" % (len(chosen) - failed, len(chosen)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
