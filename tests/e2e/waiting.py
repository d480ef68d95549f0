"""Waiting for something on a real desktop, the same way in every real-window test."""

import time

TIMEOUT = 10.0  # seconds to wait for any one thing to appear on screen
POLL = 0.05


class Failure(Exception):
    pass


def wait_until(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(POLL)
