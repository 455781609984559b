#!/usr/bin/python3
"""How long a screen reader waits for Veloran, with and without a model window drawing.

Starts the program on a display of its own with the accessibility bus, and times what a screen
reader does to read the pose: from the application's root, find the "Information" tab, select
it, find the pose readout and read its text, then review the whole window as a screen reader
does: every control's role, name and state (every step a question over AT-SPI). Each case opens
its model window through the panel, lets it draw for a few seconds, then times the look-up
ROUNDS times. Run it inside a D-Bus session of its own:

    dbus-run-session -- bench/screen_reader_lookup.py build/veloran [ROUNDS]

Needs at-spi2-core and python3-pyatspi (Debian packages) and Xvfb.
"""
import os
import statistics
import sys
import time

from accessible_program import find, named, press, running_program, screen_type_button


def read_all(node):
    """Role, name and state of a node and everything below it, one question each."""
    node.getRoleName()
    node.name
    node.getState()
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            read_all(child)


def lookup(app):
    """The screen reader's way to the pose readout: find the tab, select it, find the label."""
    start = time.perf_counter()
    tab = find(app, named("page tab", "Information"))
    press(tab)
    readout = find(app, lambda n: n is not None and n.getRoleName() == "label"
                   and n.name.startswith("Positions and Orientation:"))
    text = readout.name
    # A screen reader then reviews the window it is in: every control's role, name and state.
    read_all(app)
    elapsed = time.perf_counter() - start
    # Back to the other page, so that every look-up starts from the same place.
    press(find(app, named("page tab", "Select Screen Type")))
    return elapsed, text


def set_spin(app, name, value):
    box = find(app, lambda n: n is not None and n.name == name and n.getRoleName() in ("spin button", "text", "slider"))
    box.queryValue().currentValue = value


def main():
    executable = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with running_program(executable) as app:
        cases = [
            ("no model window", None, None),
            ("tube", "Cathode Ray Tube", None),
            ("LCD", "LCD, TFT", None),
            ("plasma 1 x 1", "Plasma", None),
            ("plasma 9999 x 9999", "Plasma", 9999),
            ("no model window, again", "", None),
        ]
        opened = None
        print("| case | look-up median s | min | max | vs no window |")
        print("|---|---:|---:|---:|---:|")
        reference = None
        # The accessibility caches of the bus and the client fill on the first look-ups; without
        # these the first case would be the slowest for that alone.
        for _ in range(3):
            lookup(app)
        for label, button, grid in cases:
            if button is not None and opened != button:
                if opened is not None:
                    press(screen_type_button(app, opened))
                if button:
                    press(screen_type_button(app, button))
                opened = button
            if grid is not None:
                set_spin(app, "Pixel X", grid)
                set_spin(app, "Pixel Y", grid)
            if button:
                time.sleep(3)
            times = []
            for _ in range(rounds):
                elapsed, text = lookup(app)
                times.append(elapsed)
            median = statistics.median(times)
            if reference is None:
                reference = median
            print(f"| {label} | {median:.3f} | {min(times):.3f} | {max(times):.3f} | {median / reference:.2f}x |",
                  flush=True)


if __name__ == "__main__":
    main()
