#!/usr/bin/python3
"""How long a screen reader waits for Veloran, with and without a model window drawing.

Starts the program on a display of its own with the accessibility bus, and times what a screen
reader does to read the pose: from the application's root, find the "Information" tab, select
it, find the pose readout and read its text (every step a question over AT-SPI). Each case opens
its model window through the panel, lets it draw for a few seconds, then times the look-up
ROUNDS times. Run it inside a D-Bus session of its own:

    dbus-run-session -- bench/screen_reader_lookup.py build/veloran [ROUNDS]

Needs at-spi2-core and python3-pyatspi (Debian packages) and Xvfb.
"""
import os
import statistics
import subprocess
import sys
import time

import pyatspi


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def named(role, text):
    return lambda node: node is not None and node.getRoleName() == role and node.name == text


def application(timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "veloran":
                return app
        time.sleep(0.2)
    names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
    raise RuntimeError("veloran did not appear on the accessibility bus; there are: %s" % names)


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            actions.doAction(i)
            return
    raise RuntimeError("no press action on " + node.name)


def lookup(app):
    """The screen reader's way to the pose readout: find the tab, select it, find the label."""
    start = time.perf_counter()
    tab = find(app, named("page tab", "Information"))
    press(tab)
    readout = find(app, lambda n: n is not None and n.getRoleName() == "label"
                   and n.name.startswith("Positions and Orientation:"))
    text = readout.name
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
    # A display number of its own: Xvfb picks a free one and says which.
    reader, writer = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(writer,))
    os.close(writer)
    with os.fdopen(reader) as numbers:
        display = ":" + numbers.readline().strip()
    env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = application()
        time.sleep(2)
        cases = [
            ("no model window", None, None),
            ("tube", "Cathode Ray Tube", None),
            ("LCD", "LCD, TFT", None),
            ("plasma 1 x 1", "Plasma", None),
            ("plasma 9999 x 9999", "Plasma", 9999),
        ]
        opened = None
        print("| case | look-up median s | min | max | vs no window |")
        print("|---|---:|---:|---:|---:|")
        reference = None
        for label, button, grid in cases:
            if button is not None and opened != button:
                if opened is not None:
                    press(find(app, named("check box", opened)) or find(app, named("push button", opened)))
                press(find(app, named("check box", button)) or find(app, named("push button", button)))
                opened = button
            if grid is not None:
                set_spin(app, "Pixel X", grid)
                set_spin(app, "Pixel Y", grid)
            if button is not None:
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
    finally:
        program.terminate()
        program.wait(timeout=20)
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
