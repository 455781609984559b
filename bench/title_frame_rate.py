#!/usr/bin/python3
"""The frame rate a model window's title shows while no assistive technology asks anything.

Each round starts each program afresh, opens one model window through its screen-type button,
lets it draw, and reads the window's title ("Braun Tube - 57 FPS") a few times, 2.5 s apart. The
title counts the frames of the second before it changed, and a read asks one question, so every
count read is of a second in which nothing was asked. Programs take turns, so that a change in
the machine's load falls on all of them alike. Run it inside a D-Bus session of its own:

    dbus-run-session -- bench/title_frame_rate.py ROUNDS build/veloran other/build/veloran

Needs at-spi2-core and python3-pyatspi (Debian packages) and Xvfb.
"""
import os
import re
import statistics
import sys
import time

from accessible_program import find, press, running_program, screen_type_button

MODELS = {"tube": "Cathode Ray Tube", "LCD": "LCD, TFT", "plasma": "Plasma"}
READS = 4


def frame_rates(executable, caption):
    with running_program(executable) as app:
        press(screen_type_button(app, caption))
        time.sleep(3)
        frame = find(app, lambda n: n is not None and n.name.endswith(" FPS"))
        if frame is None:
            raise RuntimeError(executable + ": no model window with a frame rate in its title")
        rates = []
        for _ in range(READS):
            time.sleep(2.5)
            rates.append(int(re.search(r"(\d+) FPS$", frame.name).group(1)))
        return rates


def main():
    rounds = int(sys.argv[1])
    programs = [os.path.abspath(p) for p in sys.argv[2:]]
    results = {(p, m): [] for p in programs for m in MODELS}
    for _ in range(rounds):
        for model, caption in MODELS.items():
            for program in programs:
                results[(program, model)] += frame_rates(program, caption)
    print("| model | " + " | ".join(sys.argv[2:]) + " |")
    print("|---|" + "---:|" * len(programs))
    for model in MODELS:
        cells = []
        for program in programs:
            rates = results[(program, model)]
            cells.append(f"{statistics.median(rates):.0f} ({min(rates)} to {max(rates)})")
        print(f"| {model} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
