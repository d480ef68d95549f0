"""Runs a Google Benchmark program and turns its report into figures."""

import json
import subprocess

from figures import Figure

# A benchmark's own counters that are figures of their own, with their units.
COUNTERS = {"speedup": "x", "game_s": "s", "cpu_share": "%"}
TIME_UNITS = {"ns": "ns", "us": "us", "ms": "ms"}


def run(program, smoke, env=None):
    args = [program, "--benchmark_format=json"]
    if smoke:
        args.append("--benchmark_min_time=0.01")
    else:
        args += ["--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"]
    out = subprocess.run(args, check=True, capture_output=True, text=True, env=env).stdout
    return figures_from(json.loads(out), aggregate="iteration" if smoke else "median")


def figures_from(report, aggregate):
    figures = []
    for b in report["benchmarks"]:
        if b.get("error_occurred"):
            raise RuntimeError(f"{b['name']}: {b.get('error_message')}")
        if b.get("aggregate_name", "iteration") != aggregate:
            continue
        name = b.get("run_name", b["name"]).replace("/", ".")
        figures.append(Figure(name, b["cpu_time"], TIME_UNITS[b["time_unit"]]))
        figures += [Figure(f"{name}.{counter}", b[counter], unit)
                    for counter, unit in COUNTERS.items() if counter in b]
    return figures
