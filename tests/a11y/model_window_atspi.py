#!/usr/bin/python3
"""What a screen reader finds of a model window over AT-SPI, in English and German: the window as
a frame named by its title, its description before and after a deflection change, how often that
change is announced while the track moves, and the Parts list driven by real key presses.

    xvfb-run -a dbus-run-session -- tests/a11y/model_window_atspi.py build/veloran
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from accessible_program import click, find, named, press, program_on, pump, screen_type_button, wait_for  # noqa: E402

import pyatspi  # noqa: E402

DOWN_KEY = 116  # the X keycode of the Down arrow in Xvfb's default keymap
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def model_window(app, title):
    area = find(app, lambda n: n is not None and n.getRoleName() == "layered pane")
    return wait_for(lambda: find(area, named("frame", title)), lambda n: n is not None)


def english(executable):
    with program_on(executable, os.environ["DISPLAY"], "en") as app:
        click(screen_type_button(app, "Cathode Ray Tube"))
        window = model_window(app, "Braun Tube")
        check(window is not None, "the tube window is a frame named 'Braun Tube'")
        if window is None:
            return
        before = wait_for(lambda: window.description, lambda d: d != "")
        print("  heard: " + before)
        check("The deflection is off: a beam would land in the middle of the screen." in before,
              "the description says where the undeflected beam lands")

        seen = []
        listener = lambda event: seen.append(time.time()) if event.source == window else None
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description")
        track = find(app, lambda n: n is not None and n.getRoleName() == "slider" and n.name == "Horizontal Deflection")
        check(track is not None, "the horizontal deflection track is a slider")
        start = time.time()
        for position in range(2, 62, 2):  # a drag of three seconds
            track.queryValue().currentValue = position
            pump(0.1)
        moved = time.time() - start
        after = wait_for(lambda: window.description, lambda d: "60 %" in d, 1.0)
        pump(0.6)
        print("  heard: " + after)
        check("a beam would land 60 % of the way to the right edge" in after, "the description follows the track")
        gaps = [b - a for a, b in zip(seen, seen[1:])]
        print("  %d announcements in %.1f s, gaps %s" % (len(seen), moved, ["%.2f" % g for g in gaps]))
        check(len(seen) >= 2, "assistive technology is told while the track moves")
        check(all(gap > 0.4 for gap in gaps), "at most twice a second")
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-description")

        press(find(app, named("page tab", "Information")))
        parts = wait_for(lambda: find(app, named("list", "Parts of the model")), lambda n: n is not None)
        items = [parts.getChildAtIndex(i) for i in range(parts.childCount)]
        check(len(items) == 5 and items[0].name == "Hot Cathode" and "thermionic" in items[0].description,
              "each part is a list item named by the part and described by its explanation")
        names = [item.name for item in items]
        check("Deflection Plates" in names and "Deflection Coils" not in names and "Electron Beam" not in names,
              "the list names the plates the tube draws, not its coils, and no beam while it is off")
        click(items[0])
        pump(0.3)
        pyatspi.Registry.generateKeyboardEvent(DOWN_KEY, None, pyatspi.KEY_PRESSRELEASE)
        chosen = wait_for(lambda: window.description, lambda d: d.endswith("Selected part: Anode."))
        print("  heard: " + chosen)
        check(chosen.endswith("Selected part: Anode."), "Down in the list chooses the next part in the model window")


def german(executable):
    with program_on(executable, os.environ["DISPLAY"], "de") as app:
        click(screen_type_button(app, "Kathodenstrahlröhre"))
        window = model_window(app, "Braunsche Röhre")
        check(window is not None, "in German the frame is named 'Braunsche Röhre'")
        if window is None:
            return
        heard = wait_for(lambda: window.description, lambda d: d != "")
        print("  heard: " + heard)
        check(heard.startswith("Eine Braunsche Röhre: ein Elektronenstrahl"), "and described in German")


def main():
    executable = os.path.abspath(sys.argv[1])
    english(executable)
    german(executable)
    if failures:
        sys.exit("%d checks failed" % len(failures))


if __name__ == "__main__":
    main()
