"""The end-to-end cases' App and Edition, on the browser build: each Edition
is a fresh browser context (its own IndexedDB, so its own stored data), each
App a page in it running the fixture through window.quizDriver, with the same
commands as over the pipe."""

import base64
import json
import os
import shlex

import quizapp
from cdp import data_url_bytes

RESOURCES = "/fixture"
SESSION = {}  # "browser", "server": set by run.py


class BrowserEdition(quizapp.Edition):
    def __init__(self, app_name="NORDA"):
        super().__init__(app_name)
        self.context = SESSION["browser"].context()

    def remove(self):
        self.context.close()
        super().remove()


def fixture_files(root):
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                files[RESOURCES + "/" + os.path.relpath(path, root)] = base64.b64encode(f.read()).decode()
    return files


class BrowserApp(quizapp.App):
    """The pipe's App with the page as its other end: only the transport differs."""

    def __init__(self, edition, *extra, seed=7, before_load=None):
        self.edition = edition
        extra = list(extra)
        self.shots = None
        if "--screenshot-dir" in extra:
            at = extra.index("--screenshot-dir")
            self.shots = extra[at + 1]
            del extra[at:at + 2]
            os.makedirs(self.shots, exist_ok=True)
        # The page's viewport is the screen: --size sets it instead of the window.
        width, height = 540, 960
        if "--size" in extra:
            at = extra.index("--size")
            width, height = (int(n) for n in extra[at + 1].split("x"))
            del extra[at:at + 2]
        setup = {"args": ["--resources", RESOURCES, "--seed", str(seed), *extra],
                 "files": fixture_files(edition.root), "noServiceWorker": True}
        # Editions of the cases' own (copies of a shipped one) get a context here.
        if getattr(edition, "context", None) is None:
            edition.context = SESSION["browser"].context()
        self.page = edition.context.page(width, height)
        self.page.before_load("window.quizTestSetup = %s;" % json.dumps(setup))
        if before_load:
            self.page.before_load(before_load)
        self.page.open(SESSION["server"].url + "index.html")
        self.pending = []  # printed lines not read yet, as a pipe would keep them
        self.stderr = ""
        self.output_tail = ""
        self.code = None

    @classmethod
    def on(cls, page, edition):
        """An App on a page that is already open."""
        app = cls.__new__(cls)
        app.edition, app.page, app.shots = edition, page, None
        app.pending, app.stderr, app.output_tail, app.code = [], "", "", None
        return app

    def run(self, line):
        words = line.split(None, 1)
        if words and words[0] == "screenshot":
            answer = self.page.driver("screenshot")
            if answer.startswith("data:"):
                name = shlex.split(words[1])[0] if len(words) > 1 else "screenshot.png"
                path = name if os.path.isabs(name) or not self.shots else os.path.join(self.shots, name)
                with open(path, "wb") as f:
                    f.write(data_url_bytes(answer))
                return
        else:
            answer = self.page.driver(line)
        self.pending.extend(answer.splitlines())

    def send(self, line):
        if self.code is None:
            self.run(line)

    def read_line(self, command):
        self.send(command)
        if not self.pending:
            code = self.finish()
            raise quizapp.Failure("the app ended (%s) before answering %r: %s" % (code, command, self.stderr))
        line = self.pending.pop(0)
        quizapp.check(not line.startswith("error:"), "%r: %s" % (command, line.strip()))
        return json.loads(line)

    def finish(self, command="quit"):
        """Ends the run and returns its exit code, with the page's log kept as stderr."""
        if self.code is None:
            self.run(command)
            # The end of a script quits as quit does.
            if self.page.evaluate("window.quizExitCode") is None:
                self.run("quit")
            self.code = self.page.evaluate("window.quizStopped")
            self.page.evaluate("window.quizStoreSynced()")
            self.output_tail = "\n".join(self.pending)
            self.stderr = "\n".join(self.page.console + self.page.errors)
            self.page.close()
        return self.code
