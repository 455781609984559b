"""Veloran on a display of its own with the accessibility bus on, reached over AT-SPI: what the
screen reader benchmarks share. Run them inside a D-Bus session of their own (dbus-run-session)."""
import contextlib
import os
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def named(role, text):
    return lambda node: node is not None and node.getRoleName() == role and node.name == text


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            actions.doAction(i)
            return
    raise RuntimeError("no press action on " + node.name)


def click(node):
    """A click of the mouse in the middle of the node, as a user makes it."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")


def pump(seconds):
    """Lets the bus's events arrive for that long."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(read, test, seconds=2.0):
    """What read gives once test accepts it, or at the end of the time."""
    deadline = time.time() + seconds
    value = read()
    while not test(value) and time.time() < deadline:
        pump(0.05)
        value = read()
    return value


def screen_type_button(app, caption):
    """A screen-type button: a check box to assistive technology, since it stays down."""
    return find(app, named("check box", caption)) or find(app, named("push button", caption))


def application(timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "veloran":
                return app
        time.sleep(0.2)
    names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
    raise RuntimeError("veloran did not appear on the accessibility bus; there are: %s" % names)


@contextlib.contextmanager
def own_display():
    """An Xvfb display whose number Xvfb picks, for as long as the context lasts."""
    reader, writer = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(writer,))
    os.close(writer)
    with os.fdopen(reader) as numbers:
        display = ":" + numbers.readline().strip()
    try:
        yield display
    finally:
        xvfb.terminate()
        xvfb.wait()


@contextlib.contextmanager
def program_on(executable, display, language="en", environment=None):
    """The program's accessible application on that display, started in the language with the
    settings of a fresh user (whatever this machine remembers)."""
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config, **(environment or {}))
        program = subprocess.Popen([executable, "--lang", language], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            app = application()
            time.sleep(2)
            yield app
        finally:
            program.terminate()
            program.wait(timeout=20)


@contextlib.contextmanager
def running_program(executable):
    """The program in English on a display of its own."""
    with own_display() as display, program_on(executable, display) as app:
        yield app
