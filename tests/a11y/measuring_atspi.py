#!/usr/bin/python3
"""What a screen reader finds of the tube's recorded points over AT-SPI, in English and German:
the points as a table with its column headers and cells, filled by the Record point button, and
the plot as a chart described by its quantities, number of points and slope.

    xvfb-run -a dbus-run-session -- tests/a11y/measuring_atspi.py build/veloran
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from accessible_program import click, find, named, press, program_on, pump, screen_type_button, wait_for  # noqa: E402

import pyatspi  # noqa: E402

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def heard_table(table):
    cells = table.queryTable()
    headers = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
    rows = [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)] for row in range(cells.nRows)]
    return headers, rows


def measure(executable, language, texts):
    with program_on(executable, os.environ["DISPLAY"], language) as app:
        click(screen_type_button(app, texts["tube"]))
        tab = wait_for(lambda: find(app, named("page tab", texts["page"])), lambda n: n is not None)
        check(tab is not None, language + ": the tube has a page tab named " + texts["page"])
        if tab is None:
            return
        press(tab)
        table = wait_for(lambda: find(app, lambda n: named("table", texts["table"])(n) and showing(n)),
                         lambda n: n is not None)
        check(table is not None, language + ": the recorded points are a table named " + texts["table"])
        chart = find(app, lambda n: named("chart", texts["chart"])(n) and showing(n))
        check(chart is not None, language + ": the plot is a chart named " + texts["chart"])
        if table is None or chart is None:
            return
        record = find(app, lambda n: named("push button", texts["record"])(n) and showing(n))
        check(record is not None, language + ": a push button " + texts["record"])
        track = find(app, lambda n: n is not None and n.getRoleName() == "slider" and n.name == texts["track"])
        for position in (20, 40):
            track.queryValue().currentValue = position
            pump(0.4)  # the page reads the beam ten times a second
            press(record)
            pump(0.4)  # a pressed button clicks a moment later
        headers, rows = wait_for(lambda: heard_table(table), lambda heard: len(heard[1]) == 2)
        print("  heard: %s %s" % (headers, rows))
        check(headers == ["U_A (V)", "U_y (V)", "y (mm)"], language + ": the columns are headed by quantity and unit")
        check([row[:2] for row in rows] == [["2000", texts["volts"] % 48], ["2000", texts["volts"] % 96]],
              language + ": each press adds a row of the values then, at 2000 V")
        description = wait_for(lambda: chart.description, lambda d: texts["points"] in d)
        print("  heard: " + description)
        check(texts["points"] in description and "mm/V" in description,
              language + ": the chart's description counts the points and gives the slope")


def main():
    executable = os.path.abspath(sys.argv[1])
    measure(executable, "en", {"tube": "Cathode Ray Tube", "page": "Measure", "table": "Recorded points",
                               "chart": "Plot", "record": "Record point", "points": "points: 2",
                               "track": "Vertical Deflection", "volts": "%d.0"})
    measure(executable, "de", {"tube": "Kathodenstrahlröhre", "page": "Messen", "table": "Aufgenommene Punkte",
                               "chart": "Diagramm", "record": "Punkt aufnehmen", "points": "Punkte: 2",
                               "track": "Vertikale Ablenkung", "volts": "%d,0"})
    if failures:
        sys.exit("%d checks failed" % len(failures))


if __name__ == "__main__":
    main()
