"""Drives quiz-app over a pipe (--script -) for the end-to-end tests.

Every command goes in as one line; `dump` and `prefs` answer with one JSON
line each, read before the next command is sent, as a program on the other
end of the pipe would.
"""

import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixture")
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import pngfile  # noqa: E402


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Edition:
    """A copy of the fixture edition, named NORDA, TALMA_ONE or TALMA_TWO."""

    def __init__(self, app_name="NORDA"):
        self.folder = tempfile.mkdtemp(prefix="quiz-e2e-")
        self.root = os.path.join(self.folder, "resources")
        self.data = os.path.join(self.folder, "data")
        shutil.copytree(FIXTURE, self.root)
        with open(os.path.join(self.root, "ApplicationConfig", "ApplicationConfig.json"), "w") as f:
            json.dump({"type": "ApplicationSettings", "appName": app_name}, f)
        self.content = Content(self.root)

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Content:
    """The fixture's tables, to know the right answer to whatever is asked."""

    def __init__(self, root):
        def rows(name):
            with open(os.path.join(root, "Database", name + ".csv"), newline="", encoding="utf-8") as f:
                return [[cell.strip() for cell in row] for row in csv.reader(f) if row]

        self.questions = {}  # question text -> (answer type, id)
        for row in rows("Questions"):
            self.questions[row[3]] = (row[9], int(row[0]))
        self.right_option = {}
        self.options = {}
        for row in rows("AnswersClosed"):
            self.options.setdefault(int(row[1]), []).append(row[2])
            if row[3] == "1":
                self.right_option[int(row[1])] = row[2]
        self.open_answers = {}
        for row in rows("AnswersOpen"):
            self.open_answers.setdefault(int(row[1]), []).append(row[2])

    def question_on_screen(self, dump):
        for text in dump["texts"]:
            if text in self.questions:
                return text
        raise Failure("no question of the fixture on screen: %r" % dump["texts"])

    def kind(self, question):
        return self.questions[question][0]

    def right_answer(self, question):
        kind, qid = self.questions[question]
        return self.right_option[qid] if kind == "meerkeuze" else self.open_answers[qid][0]

    def wrong_option(self, question):
        _, qid = self.questions[question]
        return next(o for o in self.options[qid] if o != self.right_option[qid])


class App:
    def __init__(self, edition, *extra, seed=7, env=None):
        """`env`: variables on top of a desktop that states no look of its own."""
        self.edition = edition
        command = [APP, "--headless", "--script", "-", "--resources", edition.root,
                   "--data-dir", edition.data, "--seed", str(seed), *extra]
        environment = {k: v for k, v in os.environ.items() if k != "GTK_THEME"}
        environment["XDG_CONFIG_HOME"] = os.path.join(edition.folder, "config")
        environment.update(env or {})
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, encoding="utf-8",
                                        env=environment)
        self.stderr = ""

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def read_line(self, command):
        self.send(command)
        line = self.process.stdout.readline()
        if line == "":
            code = self.finish()
            raise Failure("the app ended (%s) before answering %r: %s" % (code, command, self.stderr))
        check(not line.startswith("error:"), "%r: %s" % (command, line.strip()))
        return json.loads(line)

    def dump(self):
        return self.read_line("dump")

    def prefs(self):
        return self.read_line("prefs")

    def click(self, text, settle=20):
        self.send("click " + text.replace("\n", "\\n"))
        if settle:
            self.send("frames %d" % settle)

    @staticmethod
    def scroll_area_y(report):
        """A height on the screen within the scrolling part: on the question screen between
        the position line and the footer, elsewhere the middle."""
        width, height = report["size"]
        position = next((l for l in report["labels"] if l["text"].startswith("vraag ")), None)
        footer = next((b for b in report["buttons"] if b["text"] == "Resultaten"), None)
        if position is None or footer is None:
            return height // 2
        return int((position["rect"][1] + position["rect"][3] + footer["rect"][1]) / 2)

    def click_in_view(self, text, settle=20, tap=True):
        """Taps a button as a pupil would: first scrolled towards the middle of the screen, as
        far as its list allows, when it is not already there (through `layout` and `drag`)."""
        last = None
        for _ in range(8):
            report = self.read_line("layout")
            found = [b for b in report["buttons"] if b["text"] == text]
            if not found:
                break
            x, y, w, h = found[-1]["rect"]
            width, height = report["size"]
            centred = abs(y + h / 2 - height / 2) < height * 0.05
            if (found[-1]["reachable"] and centred) or y == last:
                break
            last = y
            move = max(-height * 0.4, min(height * 0.4, height / 2 - (y + h / 2)))
            # In the margin just right of the button: on the list that holds it, not on a
            # card that scrolls on its own (an article).
            self.send("drag %d %d 0 %d" % (x + w + 6, self.scroll_area_y(report), move))
            self.send("frames 2")
        if tap:
            self.click(text, settle=settle)

    def tap_in_view(self, text, settle=20):
        """As click_in_view, but the tap lands where `layout` reports that a tap reaches the
        button (a real `tap X Y`); fails when the report calls it unreachable."""
        self.click_in_view(text, settle=0, tap=False)
        report = self.read_line("layout")
        found = [b for b in report["buttons"] if b["text"] == text]
        check(found, "no button %r on the screen" % text)
        check(found[-1]["reachable"] and found[-1]["tap"] is not None,
              "%r cannot be tapped: %s" % (text, found[-1]))
        x, y = found[-1]["tap"]
        self.send("tap %s %s" % (x, y))
        if settle:
            self.send("frames %d" % settle)

    def scroll_question_to_end(self):
        """Drags the question's content up to its end, as a pupil does to reach the answer
        field below a long text."""
        report = self.read_line("layout")
        position = next(l for l in report["labels"] if l["text"].startswith("vraag "))
        x, y, w, h = position["rect"]
        width, height = report["size"]
        y = self.scroll_area_y(report)
        for _ in range(4):
            # In the margin right of the content's cards.
            self.send("drag %d %d 0 %d" % (x + w + 6, y, -int(height * 0.3)))
        self.send("frames 2")

    def finish(self, command="quit"):
        """Ends the run and returns its exit code; stderr is kept."""
        if not self.process.stdin.closed:
            try:
                if self.process.poll() is None:
                    self.send(command)
                self.process.stdin.close()
            except BrokenPipeError:
                pass
        self.output_tail = self.process.stdout.read()
        self.stderr = self.process.stderr.read()
        return self.process.wait(timeout=60)


def position_of(dump):
    """The question screen's "vraag N van M", or None when no question is shown."""
    if "QuestionPanel" not in dump["panels"]:
        return None
    return next((t for t in dump["texts"] if t.startswith("vraag ")), None)


def button(dump, text):
    return next((b for b in dump["buttons"] if b["text"] == text), None)


def read_png(path):
    """Pixels of an 8-bit RGB or RGBA PNG as rows of (r, g, b) tuples."""
    try:
        return pngfile.read_rgb(path)
    except ValueError as error:
        raise Failure(str(error))


def near(pixel, colour_hex, tolerance=40):
    colour = tuple(int(colour_hex[i:i + 2], 16) for i in (1, 3, 5))
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


APP = os.environ.get("QUIZ_APP", "quiz-app")
