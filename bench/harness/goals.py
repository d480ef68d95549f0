"""The performance goals, and the Markdown table that sets every figure beside its goal."""

import fnmatch
from dataclasses import dataclass
from typing import Callable

from figures import format_value


@dataclass
class Goal:
    pattern: str  # a figure's name, or a pattern of names
    text: str
    met: Callable[[float], bool]


def at_most(limit):
    return lambda v: v <= limit


def below(limit):
    return lambda v: v < limit


def none(v):
    return v == 0


IDLE_SCREENS = ("title", "select", "game_over")

GOALS = [
    Goal("ratio.startup", "≤ 1.25", at_most(1.25)),
    Goal("ratio.instructions_to_first_frame", "≤ 1.2", at_most(1.2)),
    Goal("ratio.rss", "≤ 1.25", at_most(1.25)),
    Goal("rss_growth.zorvik", "≤ 1024 KiB", at_most(1024)),
    Goal("ratio.quit", "≤ 1.5", at_most(1.5)),
    *[Goal(f"idle.{screen}.{what}.zorvik", "0", none)
      for screen in IDLE_SCREENS for what in ("cpu", "wakeups")],
    *[Goal(f"idle.{screen}.repaints.*.zorvik", "0", none) for screen in IDLE_SCREENS],
    Goal("idle.level3_insane.cpu_share.zorvik", "< 0.5 %", below(0.5)),
    Goal("ratio.idle.level3_insane.cpu_share", "≤ 1.1", at_most(1.1)),
    Goal("key_to_frame.p99.zorvik", "< 2000 us", below(2000)),
    Goal("idle.title.cpu.sound.*", "0", none),
    Goal("idle.title.wakeups.sound.*", "0", none),
    Goal("sound.*.level3_insane.extra_cpu_share", "≤ 0.3 %", at_most(0.3)),
    Goal("sound.*.key_to_cue.*.max", "< 50 ms", below(50)),
    Goal("sound.*.mover_tick_to_cue.max", "≤ 20 ms", at_most(20)),
    Goal("gui_wait.*.shown.max.zorvik", "< 50 ms", below(50)),
    Goal("ratio.gui_wait.*.startup.max", "≤ 1.5", at_most(1.5)),
    Goal("tick.level3.googatmr", "< 1000 ns", below(1000)),
    Goal("tick.level3.dietmr", "< 2000 ns", below(2000)),
    Goal("simulation.level3.*.speedup", "≥ 10000", lambda v: v >= 10000),
    Goal("paint.*.ratio2", "< 1000 us", below(1000)),
]


def goal_for(name):
    return next((g for g in GOALS if fnmatch.fnmatchcase(name, g.pattern)), None)


def table(figures, machine):
    lines = []
    if machine:
        lines.append(f"Run of {machine.get('when', '?')} on {machine.get('cpus', '?')} × "
                     f"{machine.get('cpu', '?')}, load average at the start "
                     f"{', '.join(f'{x:.2f}' for x in machine.get('load', []))}.")
        lines.append("")
    lines += ["| Figure | Value | Goal | Met |", "|---|---:|---|---|"]
    for f in figures:
        goal = goal_for(f.name)
        met = "" if goal is None else ("yes" if goal.met(f.value) else "**no**")
        lines.append(f"| `{f.name}` | {format_value(f.value)} {f.unit} | "
                     f"{goal.text if goal else ''} | {met} |")
    return "\n".join(lines)
