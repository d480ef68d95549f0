"""Figures: one measured value with its unit, printed as `name value unit`."""

import json
import statistics
from dataclasses import asdict, dataclass


@dataclass
class Figure:
    name: str
    value: float
    unit: str

    def line(self):
        return f"{self.name} {format_value(self.value)} {self.unit}"


def format_value(value):
    if abs(value) >= 100:
        return str(round(value))
    return f"{value:.4g}"


def median_figures(name, unit, samples_by_program):
    """The median of each program's samples, and the ratio of the game's to the baseline's."""
    figures = [Figure(f"{name}.{program}", statistics.median(samples), unit)
               for program, samples in samples_by_program.items() if samples]
    by_program = {f.name.rsplit(".", 1)[1]: f.value for f in figures}
    if by_program.get("baseline") and "zorvik" in by_program:
        figures.append(Figure(f"ratio.{name}", by_program["zorvik"] / by_program["baseline"], "x"))
    return figures


def save(path, figures, **extra):
    with open(path, "w") as f:
        json.dump({**extra, "figures": [asdict(fig) for fig in figures]}, f, indent=2)
        f.write("\n")


def load(path):
    with open(path) as f:
        data = json.load(f)
    return data, [Figure(**fig) for fig in data["figures"]]
