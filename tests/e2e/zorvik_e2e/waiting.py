"""Waiting for something on a real desktop, the same way in every real-window test."""

import time

from zorvik_e2e.failure import Failure

TIMEOUT = 10.0  # seconds to wait for any one thing to appear on screen
POLL = 0.05


def wait_until(what, condition, timeout=TIMEOUT):
    """The first true result of `condition`, asked every POLL seconds; Failure after
    `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(POLL)
