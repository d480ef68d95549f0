"""A scripted player for the real game: it looks at which windows are on screen and acts as a
restless player would, through real clicks and key presses, from a fixed random seed."""

import random
import time

LEVELS = ("Form1", "Form2", "Form7")
DIFFICULTIES = ("cmdEasy", "cmdModerate", "cmdHard", "cmdInsane")
LEVEL_BUTTONS = ("cmdLevel1", "cmdLevel2", "cmdLevel3")
STEP_KEYS = ("2", "4", "6", "8")


class Player:
    def __init__(self, desk, seed=7):
        self.desk = desk
        self.random = random.Random(seed)

    def play(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.act(finishing=False)

    def back_to_title(self, timeout_s=120):
        """Plays on until only the title window is on screen."""
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            if self.act(finishing=True):
                return
        raise TimeoutError("the scripted player never got back to the title window")

    def act(self, finishing):
        """One move; True once there is nothing left to do on the way back to the title."""
        shown = self.desk.shown_forms()
        if "Form5" in shown:
            retry = not finishing and self.random.random() < 0.5
            self.desk.click("Form5", "cmdRetry" if retry else "cmdExit")
        elif shown & set(LEVELS):
            self.desk.type(self.random.choices(STEP_KEYS, k=4))
        elif "Form4" in shown:
            self.desk.click("Form4", self.random.choice(DIFFICULTIES))
            self.desk.click("Form4", self.random.choice(LEVEL_BUTTONS))
        elif "Form3" in shown:
            if finishing:
                return True
            self.desk.click("Form3", "cmdStart")
        # Let the game answer before looking again.
        time.sleep(0.05)
        return False
