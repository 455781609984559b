#!/usr/bin/env python3
"""Start-up to a visible, drawn main window: Veloran against a bare Qt window.

Starts each program in turn (the order reverses from round to round), waits for the
monotonic time and processor time it prints after its first paint (VELORAN_REPORT_FIRST_PAINT)
and prints the medians and their ratios, cold and warm. Cold: the page cache is dropped before each start
(needs root; without it there is no cold run, and the script says so). Warm: the same program
has just started once. More than one program (e.g. a build from before a change) are measured in
the same rounds, each against the bare window. Needs a display:

    xvfb-run -a bench/startup_bench.py build/bare_window build/veloranld/bare_window build/veloran
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

DROP_CACHES = "/proc/sys/vm/drop_caches"


def drop_page_cache():
    try:
        os.sync()
        with open(DROP_CACHES, "w") as control:
            control.write("3\n")
        return True
    except OSError:
        return False


def start_to_first_paint(program, environment):
    """Milliseconds from starting the program to the end of its first paint, and the processor
    milliseconds its threads used until then."""
    started = time.monotonic_ns()
    run = subprocess.run([program], env=environment, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, timeout=120, check=True)
    painted, processor_seconds = run.stdout.split()[-2:]
    return (int(painted) - started) / 1e6, float(processor_seconds) * 1e3


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bare", help="the bare Qt window, e.g. build/bare_window")
    parser.add_argument("programs", nargs="+", help="the programs to measure, e.g. build/veloran")
    parser.add_argument("--rounds", type=int, default=11, help="starts of each program and kind (at least 9)")
    parser.add_argument("--warm-only", action="store_true", help="leave the page cache alone")
    arguments = parser.parse_args()

    if "DISPLAY" not in os.environ and "WAYLAND_DISPLAY" not in os.environ:
        sys.exit("needs a display: run it under xvfb-run -a")
    programs = {"bare": os.path.abspath(arguments.bare)}
    for path in arguments.programs:
        programs[path] = os.path.abspath(path)
    kinds = ["warm"]
    if not arguments.warm_only:
        if drop_page_cache():
            kinds.insert(0, "cold")
        else:
            print(f"cannot write {DROP_CACHES} (not root?): warm starts only", file=sys.stderr)

    with tempfile.TemporaryDirectory() as config_home:
        # The defaults, not the remembered choices of whoever runs the bench.
        environment = dict(os.environ, VELORAN_REPORT_FIRST_PAINT="1", XDG_CONFIG_HOME=config_home)
        times = {(kind, name): [] for kind in kinds for name in programs}
        for round_number in range(arguments.rounds):
            order = list(programs) if round_number % 2 == 0 else list(reversed(programs))
            for kind in kinds:
                for name in order:
                    if kind == "cold":
                        drop_page_cache()
                    else:
                        start_to_first_paint(programs[name], environment)
                    times[(kind, name)].append(start_to_first_paint(programs[name], environment))
            print(f"round {round_number + 1} of {arguments.rounds}", file=sys.stderr)

    # Processor time matters when the machine is busy: then the wall clock also counts the waits
    # for a free processor, which fall on the program with more threads.
    print(f"medians of {arguments.rounds} starts each, milliseconds to the drawn window and of processor time")
    for kind in kinds:
        def medians(name):
            return [statistics.median(run[i] for run in times[(kind, name)]) for i in (0, 1)]
        bare_wall, bare_processor = medians("bare")
        print(f"{kind:5} {bare_wall:7.1f}         {bare_processor:7.1f}         bare window")
        for name in arguments.programs:
            wall, processor = medians(name)
            print(f"{kind:5} {wall:7.1f} {wall / bare_wall:5.2f}x  {processor:7.1f} {processor / bare_processor:5.2f}x  {name}")


if __name__ == "__main__":
    main()
