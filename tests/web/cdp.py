"""Headless Chromium over the DevTools protocol on a pipe (no extra
packages): a browser, its isolated contexts (each with its own storage, as a
separate browser profile would have) and pages in them."""

import base64
import functools
import http.server
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-extensions", "--mute-audio", "--remote-debugging-pipe"]


class BrowserError(Exception):
    pass


class Browser:
    def __init__(self, profile=None):
        """A fresh profile unless `profile` names one to reuse."""
        executable = os.environ.get("QUIZ_CHROMIUM") or shutil.which("chromium")
        if not executable:
            raise BrowserError("no chromium found (apt-get install chromium)")
        self.profile = profile or tempfile.mkdtemp(prefix="quiz-chromium-")
        flags = FLAGS + ["--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to sandbox itself as root
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def wire():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.process = subprocess.Popen([executable, *flags, "about:blank"], preexec_fn=wire,
                                        close_fds=False, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._next_id = 0
        self._waiting = {}
        self._listeners = {}
        self._lock = threading.Lock()
        self._write_lock = threading.Lock()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._lock:
                        slot = self._waiting.pop(message["id"], None)
                    if slot is not None:
                        slot.put(message)
                else:
                    for listener in list(self._listeners.get(message.get("sessionId"), [])):
                        listener(message)
        with self._lock:
            for slot in self._waiting.values():
                slot.put({"error": {"message": "the browser has gone"}})
            self._waiting.clear()

    def send(self, method, params=None, session=None, timeout=60):
        slot = queue.Queue()
        with self._lock:
            self._next_id += 1
            ident = self._next_id
            self._waiting[ident] = slot
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        data = json.dumps(message).encode() + b"\0"
        with self._write_lock:  # cases may drive pages from several threads
            while data:
                data = data[os.write(self._to_browser, data):]
        try:
            answer = slot.get(timeout=timeout)
        except queue.Empty:
            raise BrowserError("%s got no answer within %d s" % (method, timeout))
        if "error" in answer:
            raise BrowserError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def context(self):
        """A new context: storage of its own, gone with it."""
        return Context(self)

    def default_context(self):
        """The profile's own storage, kept on disk."""
        return Context(self, default=True)

    def close(self, keep_profile=False):
        try:
            self.send("Browser.close", timeout=10)
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        if not keep_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class Context:
    """Pages that share storage (IndexedDB, service workers, locks)."""

    def __init__(self, browser, default=False):
        self.browser = browser
        self.ident = None if default else browser.send("Target.createBrowserContext")["browserContextId"]

    def page(self, width=540, height=960, scale=1):
        return Page(self, width, height, scale)

    def close(self):
        if self.ident is None:
            return
        try:
            self.browser.send("Target.disposeBrowserContext", {"browserContextId": self.ident})
        except BrowserError:
            pass


class Page:
    def __init__(self, context, width, height, scale):
        self.browser = context.browser
        params = {"url": "about:blank"}
        if context.ident is not None:
            params["browserContextId"] = context.ident
        self.target = self.browser.send("Target.createTarget", params)["targetId"]
        self.session = self.browser.send("Target.attachToTarget", {
            "targetId": self.target, "flatten": True})["sessionId"]
        self.console = []
        self.errors = []
        self.dialogs = []  # the page's own prompts (alert, beforeunload), as they opened
        self.browser._listeners.setdefault(self.session, []).append(self._event)
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.resize(width, height, scale)

    def _event(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append(text)
        elif method == "Page.javascriptDialogOpening":
            self.dialogs.append(params)
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description", details.get("text")))

    def call(self, method, params=None, timeout=60):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def resize(self, width, height, scale=1, mobile=False):
        self.call("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})

    def before_load(self, source):
        self.call("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def open(self, url):
        self.call("Page.navigate", {"url": url})
        self.wait_for("typeof window.quizDriver === 'function'")

    def reload(self):
        self.evaluate("window.quizReloading = true")
        self.call("Page.reload", {"ignoreCache": False})
        self.wait_for("!window.quizReloading && typeof window.quizDriver === 'function'")

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression, promises awaited."""
        result = self.call("Runtime.evaluate", {
            "expression": expression, "awaitPromise": True, "returnByValue": True,
            "timeout": timeout * 1000}, timeout=timeout + 5)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise BrowserError(details.get("exception", {}).get("description", details.get("text")))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                if self.evaluate(expression, timeout=10):
                    return
            except BrowserError:
                pass  # the page is between documents
            time.sleep(0.05)
        raise BrowserError("timed out waiting for " + expression)

    def driver(self, line, timeout=120):
        return self.evaluate("window.quizDriver(%s)" % json.dumps(line), timeout=timeout)

    def close(self):
        try:
            self.browser.send("Target.closeTarget", {"targetId": self.target})
        except BrowserError:
            pass


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every answer fresh from the server, so a test sees the service worker's
        # cache and not the HTTP cache.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Server:
    """build/web on 127.0.0.1 (a secure origin, as service workers need)."""

    def __init__(self, folder, port=0):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.port = self.httpd.server_address[1]
        self.url = "http://127.0.0.1:%d/" % self.port
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def data_url_bytes(url):
    prefix = "data:image/png;base64,"
    if not url.startswith(prefix):
        raise BrowserError("not a PNG data URL: %r" % url[:80])
    return base64.b64decode(url[len(prefix):])
