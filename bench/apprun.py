"""quiz-app headless in a fresh process over a pipe (--script -), for the
timed programs in bench/: the time since exec, answers read line by line,
and the process's CPU time and peak resident memory from wait4."""

import json
import os
import subprocess
import time


class Run:
    def __init__(self, app, edition_args, data):
        """edition_args: ["--edition", "norda"] or ["--resources", folder]."""
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        self.started = time.perf_counter()
        self.process = subprocess.Popen(
            [app, "--headless", "--script", "-", *edition_args, "--data-dir", data,
             "--seed", "11"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, encoding="utf-8", env=env)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def ask(self, command):
        self.send(command)
        line = self.process.stdout.readline()
        if not line or line.startswith("error:"):
            raise SystemExit("quiz-app stopped at %r: %r" % (command, line))
        return json.loads(line)

    def timed(self, *commands):
        """Seconds from sending the first command to the answer of the last."""
        begin = time.perf_counter()
        for c in commands[:-1]:
            self.send(c)
        dump = self.ask(commands[-1])
        return time.perf_counter() - begin, dump

    def end(self):
        """Quits; the CPU seconds (user + system) and peak memory in MB."""
        self.send("quit")
        self.process.stdin.close()
        self.process.stdout.read()
        _, status, usage = os.wait4(self.process.pid, 0)
        self.process.returncode = os.waitstatus_to_exitcode(status)
        if self.process.returncode != 0:
            raise SystemExit("quiz-app ended with %d" % self.process.returncode)
        return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def store_name(app, edition_args, data):
    """Logs in once, so that later runs start on the theme list."""
    run = Run(app, edition_args, data)
    run.send("type Sanne")
    run.send("click Start")
    run.ask("prefs")
    run.end()
