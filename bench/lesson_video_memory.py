#!/usr/bin/env python3
"""The most memory a lesson's video takes, against its number of steps.

Writes a lesson of --steps steps, each with a title and a paragraph of words and a camera move of
no time, records it as a video (by default 1920 x 1080 MP4, --hold 0.04: one frame a step), with
and without its words, and prints each run's maximum resident set size (getrusage of the child).
Given several programs (--veloran A --veloran B), it runs them in turns, case by case.

    python3 bench/lesson_video_memory.py --veloran build/veloran
    python3 bench/lesson_video_memory.py --veloran /tmp/old/veloran --veloran build/veloran --steps 5 --steps 500
    python3 bench/lesson_video_memory.py --veloran build/veloran --size 3840x2160 --format webm
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

MODELS = ("tube", "lcd", "plasma")


def write_lesson(path, steps):
    text = "Electrons leave the hot cathode and fly through the mask to the screen, where they light " \
           "the phosphor. " * 3
    lesson = {"format": "veloran-lesson", "version": 1, "title": {"en": "Many steps"},
              "steps": [{"title": {"en": f"Step {i + 1}"}, "text": {"en": text}, "model": MODELS[i % 3],
                         "seconds": 0} for i in range(steps)]}
    with open(path, "w", encoding="utf-8") as file:
        json.dump(lesson, file)


def measure(program, arguments):
    """Runs the program in a Python of its own, whose only child it is: answers its maximum RSS in KiB."""
    done = subprocess.run([sys.executable, "-c",
                           "import resource, subprocess, sys\n"
                           "done = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, "
                           "stderr=subprocess.PIPE, text=True)\n"
                           "if done.returncode: sys.exit(done.stderr.strip() or 'failed')\n"
                           "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)",
                           program] + arguments, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{program} {' '.join(arguments)} failed: {done.stderr.strip()}")
    return int(done.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--veloran", action="append", required=True, help="a veloran program; repeat to compare")
    parser.add_argument("--steps", action="append", type=int, help="steps of the lesson; repeat (default 500)")
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--format", default="mp4", choices=("mp4", "webm", "gif"))
    parser.add_argument("--hold", default="0.04")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        output = os.path.join(folder, "video." + options.format)
        print(f"{'steps':>6}  {'words':<6}{'max RSS MiB':>12}  program", flush=True)
        for steps in options.steps or [500]:
            lesson = os.path.join(folder, f"{steps}.veloran")
            write_lesson(lesson, steps)
            for words in (True, False):
                for program in options.veloran:
                    arguments = ["--render-lesson", lesson, "--size", options.size, "--hold", options.hold,
                                 "--output", output] + ([] if words else ["--no-words"])
                    kib = measure(program, arguments)
                    print(f"{steps:>6}  {'yes' if words else 'no':<6}{kib / 1024:>12.0f}  {program}", flush=True)


if __name__ == "__main__":
    main()
