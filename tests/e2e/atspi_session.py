"""The program as a screen reader meets it over AT-SPI: started on the
accessibility bus, its events recorded, its objects found and waited for.

Keys go in through the X server, as a hand types them; every wait is for an
event or a state, up to a deadline. Needs DISPLAY and a session bus.
"""

import contextlib
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE_SECONDS = 20
TITLE = "Quenlor V1.2"

failures = 0
events = []  # every event seen, oldest first


def fail(message):
    global failures
    failures += 1
    print(f"FAIL: {message}", file=sys.stderr, flush=True)


def die(message):
    fail(message)
    raise SystemExit(1)


def record(event):
    events.append(event)


def wait_for(what, found, seconds=DEADLINE_SECONDS):
    """Runs the event loop until found() gives a true value, which it returns; dies at the deadline."""
    deadline = time.monotonic() + seconds
    # Wakes the loop now and then to look at the deadline; an event wakes it at once.
    ticker = GLib.timeout_add(100, lambda: True)
    try:
        while not (result := found()):
            if time.monotonic() > deadline:
                die(f"no {what} within {seconds}s")
            GLib.MainContext.default().iteration(True)
    finally:
        GLib.source_remove(ticker)
    return result


def event_from(source, types, since):
    """The first event of one of the types from the source seen after position since, or None."""
    for event in events[since:]:
        if any(event.type.startswith(kind) for kind in types) and event.source == source:
            return event
    return None


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def the_program():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "quenlor"), None)


def state(node, which):
    return which in node.getState().getStates()


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=DEADLINE_SECONDS)


def page_tab(app, caption):
    tab = next((node for node in descendants(app) if node.getRole() == pyatspi.ROLE_PAGE_TAB and node.name == caption),
               None)
    if tab is None:
        die(f"no page tab {caption!r}")
    return tab


def press(node):
    """Presses the node by its action, as a reader's user does."""
    actions = node.queryAction()
    names = [actions.getName(at) for at in range(actions.nActions)]
    if "Press" not in names:
        die(f"{node.getRoleName()} {node.name!r} offers {names}, no Press")
    actions.doAction(names.index("Press"))


def show_page(app, caption, find_shown):
    """Brings the page to the front by its tab until the control is shown;
    returns it. A page's controls appear on the bus when the page first comes
    to the front."""
    press(page_tab(app, caption))
    return wait_for(f"page {caption!r} in front", find_shown)


@contextlib.contextmanager
def running(program):
    """The program started, its main window active; yields its application object."""
    for kind in ("object:", "window:", "focus:"):
        pyatspi.Registry.registerEventListener(record, kind)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    started = subprocess.Popen([program], env=environment)
    try:
        app = wait_for("program on the accessibility bus", the_program)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{TITLE}$"],
                                capture_output=True, text=True, timeout=DEADLINE_SECONDS, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=DEADLINE_SECONDS)
        frame = wait_for("main window on the bus", lambda: next((node for node in app if node is not None), None))
        wait_for("main window active", lambda: state(frame, pyatspi.STATE_ACTIVE))
        yield app
    finally:
        started.terminate()
        started.wait(timeout=DEADLINE_SECONDS)


def outcome(what):
    """The exit code of a run of checks, with its closing line."""
    if failures:
        print(f"{what}: {failures} check(s) failed", file=sys.stderr)
        return 1
    print(f"{what}: all checks passed")
    return 0
