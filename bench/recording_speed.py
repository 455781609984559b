#!/usr/bin/env python3
"""How long recording takes against the length of the video it makes.

Records every built-in lesson and every model's 10 s turn at 640 x 480 as MP4, three times each,
and prints the median of (recording time / video length) per case: below 1.0 records faster than
the video plays. Given several programs (--veloran A --veloran B), it runs them in turns, case by
case, so that a shared machine's load falls on both alike.

    python3 bench/recording_speed.py --veloran build/veloran
    python3 bench/recording_speed.py --veloran /tmp/old/veloran --veloran build/veloran --runs 3 plasma
    python3 bench/recording_speed.py --veloran build/veloran --cpus 0,1   # as on a two-core machine
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FPS = 25
HOLD = 4  # --render-lesson's default --hold


def frames(seconds):
    # As FrameCount and the lesson timeline round.
    return max(1, int(seconds * FPS + 0.5))


def lesson_seconds(path):
    with open(path, encoding="utf-8") as file:
        steps = json.load(file)["steps"]
    total = 0
    for index, step in enumerate(steps):
        move = int(step.get("seconds", 1.5) * FPS + 0.5) if index > 0 else 0
        total += move + frames(HOLD)
    return total / FPS


def cases(extra):
    found = []
    lessons = os.path.join(SOURCE, "lessons")
    for name in sorted(os.listdir(lessons)):
        if name.endswith(".veloran"):
            path = os.path.join(lessons, name)
            found.append(("lesson " + name[:-8], ["--render-lesson", path] + extra, lesson_seconds(path)))
    for model in ("tube", "lcd", "plasma"):
        found.append((model + " 10 s turn", ["--render", model, "--turn", "--seconds", "10"], 10.0))
    return found


def record(program, arguments, output, cpus):
    pinned = ["taskset", "-c", cpus] if cpus else []
    started = time.monotonic()
    done = subprocess.run(pinned + [program] + arguments + ["--output", output, "--size", "640x480"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    took = time.monotonic() - started
    if done.returncode != 0:
        sys.exit(f"{program} {' '.join(arguments)} failed: {done.stderr.strip()}")
    return took


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--veloran", action="append", required=True, help="a veloran program; repeat to compare")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--extra", default="", help="more arguments for the lessons, e.g. --no-words")
    parser.add_argument("--cpus", default="", help="run on these processors only (taskset -c), e.g. 0,1 for two cores")
    parser.add_argument("only", nargs="?", default="", help="only the cases whose name holds this")
    options = parser.parse_args()
    chosen = [case for case in cases(options.extra.split()) if options.only in case[0]]
    with tempfile.TemporaryDirectory() as folder:
        output = os.path.join(folder, "video.mp4")
        print(f"{'case':<22}{'video s':>9}{'median s':>10}{'ratio':>8}  program", flush=True)
        for name, arguments, seconds in chosen:
            times = {program: [] for program in options.veloran}
            for _ in range(options.runs):
                for program in options.veloran:
                    times[program].append(record(program, arguments, output, options.cpus))
            for program in options.veloran:
                median = statistics.median(times[program])
                print(f"{name:<22}{seconds:>9.1f}{median:>10.1f}{median / seconds:>8.2f}  {program}", flush=True)


if __name__ == "__main__":
    main()
