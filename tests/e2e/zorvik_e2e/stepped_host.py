"""Drives zorvik-testhost: the game's real windows on a clock that only this driver moves.

The host answers `step <ms>` with `at <ms>` and `state` with `state <JSON>`, and says
`event <log line>` whenever an input event from the window system has reached the game.
"""

import json
import queue
import subprocess
import threading

from zorvik_e2e.failure import Failure

ANSWER_TIMEOUT = 10.0  # seconds for the host to answer a command or to take in an input event


class SteppedHost:
    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def _send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def _expect(self, word, what):
        try:
            line = self.lines.get(timeout=ANSWER_TIMEOUT)
        except queue.Empty:
            raise Failure(f"the host said nothing while we waited for {what}") from None
        if line is None:
            raise Failure(f"the host ended (status {self.process.wait()}) while we waited "
                            f"for {what}")
        if not line.startswith(word + " "):
            raise Failure(f"while we waited for {what} the host said: {line[:300]}")
        return line[len(word) + 1:]

    def step(self, ms):
        self._send(f"step {ms}")
        now = int(self._expect("at", f"the clock to reach {ms} ms"))
        if now != ms:
            raise Failure(f"the clock went to {now} ms, not to {ms} ms")

    def state(self):
        self._send("state")
        return json.loads(self._expect("state", "the game's state"))

    def expect_delivery(self, line):
        """Waits until the game has taken in the input event written as log line `line`."""
        delivered = self._expect("event", f"'{line}' to reach the game")
        if delivered != line:
            raise Failure(f"the game got '{delivered}' where '{line}' was sent")

    def wait_exit(self):
        try:
            return self.process.wait(timeout=ANSWER_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the host did not end with the game") from None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
