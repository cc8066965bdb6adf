#!/usr/bin/env python3
"""Runs the benchmarks of a release tree and prints one Markdown table.

    bench/run_benchmarks.py <tree>/bench [<software tree>/bench]

Recalculations, ReadEditValue and FormatFixed from core_bench, and from the
core_bench of a tree on the software extended type ("/software" rows); each
operation of the software extended type beside long double from extended_bench;
the keystroke path from window_bench; start-up and peak memory from startup_probe, run in
processes of their own, the variants taking turns so that both see the same
noise; instruction counts of the start-ups from callgrind when valgrind is
there. Medians throughout. The window benchmarks want QT_QPA_PLATFORM=offscreen.
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import time

REPETITIONS = 10
STARTUP_ROUNDS = 21
RECALCULATION_TARGET_NS = 1_000
SOFTWARE_RECALCULATION_TARGET_NS = 2_000
KEYSTROKE_TARGET_NS = 50_000
STARTUP_RATIO_TARGET = 1.3
MEMORY_RATIO_TARGET = 1.15


def google_benchmark_medians(executable):
    """{name: median real time in ns} over the repetitions of every benchmark."""
    output = subprocess.run(
        [executable, "--benchmark_format=json", f"--benchmark_repetitions={REPETITIONS}",
         "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.1"],
        check=True, capture_output=True, text=True).stdout
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    return {run["run_name"]: run["real_time"] * scale[run["time_unit"]]
            for run in json.loads(output)["benchmarks"] if run.get("aggregate_name") == "median"}


def start_once(probe, variant):
    """(seconds from spawn to the window shown, peak resident kB)."""
    started = time.perf_counter()
    with subprocess.Popen([probe, variant], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as process:
        line = process.stdout.readline()
        shown = time.perf_counter()
        process.wait()
    if process.returncode != 0 or not line:
        sys.exit(f"startup_probe {variant} failed")
    return shown - started, int(line.split()[1])


def startup_medians(probe, variants):
    """{variant: (median seconds, median peak kB)}, the variants taking turns."""
    samples = {variant: [] for variant in variants}
    for _ in range(STARTUP_ROUNDS):
        for variant in variants:
            samples[variant].append(start_once(probe, variant))
    return {variant: (statistics.median(s for s, _ in runs), statistics.median(kb for _, kb in runs))
            for variant, runs in samples.items()}


def instructions(probe, variant):
    """Instructions of one whole start, as callgrind counts them (repeatable)."""
    result = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", probe, variant],
                            check=True, capture_output=True, text=True)
    for line in result.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    sys.exit(f"callgrind gave no count for {variant}")


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{model}, {os.cpu_count()} cores"


def duration(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.1f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns:.0f} ns"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    rows = []  # (benchmark, median, target, met)

    def row(name, median, target="–", met=None):
        rows.append((name, median, target, "–" if met is None else ("yes" if met else "no")))

    for name, ns in google_benchmark_medians(os.path.join(folder, "core_bench")).items():
        if name.startswith("Recalculation/"):
            row(name, duration(ns), "< 1 µs", ns < RECALCULATION_TARGET_NS)
        else:
            row(name, duration(ns))
    if len(sys.argv) == 3:
        for name, ns in google_benchmark_medians(os.path.join(sys.argv[2], "core_bench")).items():
            if name.startswith("Recalculation/"):
                row(name + "/software", duration(ns), "< 2 µs", ns < SOFTWARE_RECALCULATION_TARGET_NS)
            else:
                row(name + "/software", duration(ns))

    extended_bench = os.path.join(folder, "extended_bench")
    if os.path.exists(extended_bench):
        for name, ns in google_benchmark_medians(extended_bench).items():
            row(name, duration(ns))

    window_bench = os.path.join(folder, "window_bench")
    probe = os.path.join(folder, "startup_probe")
    if os.path.exists(window_bench):
        for name, ns in google_benchmark_medians(window_bench).items():
            row(name, duration(ns), "< 50 µs", ns < KEYSTROKE_TARGET_NS)
    if os.path.exists(probe):
        starts = startup_medians(probe, ["bare", "spulino", "label"])
        bare_s, bare_kb = starts["bare"]
        spulino_s, spulino_kb = starts["spulino"]
        label_s, label_kb = starts["label"]
        time_ratio = spulino_s / bare_s
        memory_ratio = spulino_kb / bare_kb
        row("Start-up/bare QMainWindow", duration(bare_s * 1e9))
        row("Start-up/bare QMainWindow + one label", f"{duration(label_s * 1e9)} ({label_s / bare_s:.2f}×)")
        row("Start-up/Spulino",
            f"{duration(spulino_s * 1e9)} ({time_ratio:.2f}× bare, {spulino_s / label_s:.2f}× bare + label)",
            "≤ 1.3× bare", time_ratio <= STARTUP_RATIO_TARGET)
        row("Peak memory/bare QMainWindow", f"{bare_kb / 1024:.1f} MB")
        row("Peak memory/bare QMainWindow + one label", f"{label_kb / 1024:.1f} MB ({label_kb / bare_kb:.2f}×)")
        row("Peak memory/Spulino",
            f"{spulino_kb / 1024:.1f} MB ({memory_ratio:.2f}× bare, {spulino_kb / label_kb:.2f}× bare + label)",
            "≤ 1.15× bare", memory_ratio <= MEMORY_RATIO_TARGET)
        if shutil.which("valgrind"):
            counts = {variant: instructions(probe, variant) for variant in ("bare", "label", "spulino")}
            row("Start-up instructions/bare QMainWindow", f"{counts['bare'] / 1e6:.1f} M")
            row("Start-up instructions/bare QMainWindow + one label",
                f"{counts['label'] / 1e6:.1f} M ({counts['label'] / counts['bare']:.2f}×)")
            ratio = counts["spulino"] / counts["bare"]
            row("Start-up instructions/Spulino",
                f"{counts['spulino'] / 1e6:.1f} M "
                f"({ratio:.2f}× bare, {counts['spulino'] / counts['label']:.2f}× bare + label)",
                "≤ 1.3× bare", ratio <= STARTUP_RATIO_TARGET)

    print(f"Machine: {machine()}\n")
    print("| Benchmark | Median | Target | Met? |")
    print("| --- | ---: | --- | --- |")
    for name, median, target, met in rows:
        print(f"| {name} | {median} | {target} | {met} |")


if __name__ == "__main__":
    main()
