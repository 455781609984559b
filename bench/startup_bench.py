#!/usr/bin/env python3
"""Start-up to a visible, drawn main window: Veloran against a bare Qt window.

Starts each program in turn (the order reverses from round to round), waits for the
monotonic time it prints after its first paint (VELORAN_REPORT_FIRST_PAINT) and prints the
medians and their ratio, cold and warm. Cold: the page cache is dropped before each start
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
    """Milliseconds from starting the program to the end of its first paint."""
    started = time.monotonic_ns()
    run = subprocess.run([program], env=environment, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, timeout=120, check=True)
    painted = int(run.stdout.split()[-1])
    return (painted - started) / 1e6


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

    print(f"medians of {arguments.rounds} starts each, in milliseconds")
    for kind in kinds:
        bare = statistics.median(times[(kind, "bare")])
        print(f"{kind:5} {bare:7.1f}  bare window")
        for name in arguments.programs:
            measured = statistics.median(times[(kind, name)])
            print(f"{kind:5} {measured:7.1f}  {name}  {measured / bare:.2f}x")


if __name__ == "__main__":
    main()
