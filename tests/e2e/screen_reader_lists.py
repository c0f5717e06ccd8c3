"""The drop-down lists as a screen reader reads them over AT-SPI.

Starts the program on the accessibility bus and reads one list of each kind
while it is closed: a unit list that only chooses, an editable unit list and an
editable band selector. Each must give its label (its name, or a labelled-by
relation) and its chosen entry (its name, or its text), and send an event when
the user changes its entry, after which it reads as the new entry. An editable
list's own text part stays readable.

Keys go in through the X server, as a hand types them; every wait is for an
event or a state, up to a deadline.

usage: screen_reader_lists.py <quenlor binary>   (DISPLAY and a session bus set)
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE_SECONDS = 20
TITLE = "Quenlor V1.2"
# Events in which a list tells of a new entry.
ENTRY_EVENTS = ("object:text-changed:insert", "object:selection-changed", "object:property-change:accessible-name",
                "object:property-change:accessible-value")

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


def lists_named(app, name):
    return [node for node in descendants(app) if node.getRole() == pyatspi.ROLE_COMBO_BOX and node.name == name]


def state(node, which):
    return which in node.getState().getStates()


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def labels_of(node):
    """The names of what labels the node, as relations give them."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(at).name for at in range(relation.getNTargets())]
    return names


def check_reads(where, node, label, entry):
    name, text = node.name, text_of(node)
    print(f"{where}: name {name!r}, labels {labels_of(node)}, text {text!r}", flush=True)
    if label != name and label not in labels_of(node):
        fail(f"{where}: label {label!r} neither its name {name!r} nor among its labels {labels_of(node)}")
    if entry not in (name, text):
        fail(f"{where}: entry {entry!r} neither its name {name!r} nor its text {text!r}")
    if not state(node, pyatspi.STATE_COLLAPSED) or state(node, pyatspi.STATE_EXPANDED):
        fail(f"{where}: not reported closed")
    if state(node, pyatspi.STATE_EDITABLE):
        parts = [child for child in node if child is not None and child.getRole() == pyatspi.ROLE_TEXT]
        if len(parts) != 1 or text_of(parts[0]) != entry:
            fail(f"{where}: its text part reads {[text_of(part) for part in parts]}, expected [{entry!r}]")


def focus(where, node):
    if not node.queryComponent().grabFocus():
        fail(f"{where}: does not take the focus it is given")
        return False
    # An editable list's text part takes the focus for it.
    parts = [node] + [child for child in node if child is not None and child.getRole() == pyatspi.ROLE_TEXT]
    wait_for(f"focus on {where}", lambda: any(state(part, pyatspi.STATE_FOCUSED) for part in parts))
    return True


def change_by_keys(where, node, keys, label, entry):
    """Types the keys into the focused list; it tells of the change and then reads as the entry."""
    since = len(events)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=DEADLINE_SECONDS)
    wait_for(f"event from {where} after {' '.join(keys)}", lambda: event_from(node, ENTRY_EVENTS, since))
    # The entry is read once the program has handled all the keys.
    wait_for(f"{where} reading {entry!r}", lambda: entry in (node.name, text_of(node)))
    # A reader that holds the list's text is told the new one.
    if text_of(node) is not None:
        wait_for(f"new text {entry!r} told by {where}", lambda: any(
            event.any_data == entry for event in events[since:]
            if event.type.startswith("object:text-changed:insert") and event.source == node))
    check_reads(f"{where} after {' '.join(keys)}", node, label, entry)


def show_page(app, caption, find_shown):
    """Brings the page to the front by its tab, as a reader's user does, until
    the control is shown; returns it. A page's controls appear on the bus when
    the page first comes to the front."""
    tab = next((node for node in descendants(app) if node.getRole() == pyatspi.ROLE_PAGE_TAB and node.name == caption),
               None)
    if tab is None:
        die(f"no page tab {caption!r}")
    actions = tab.queryAction()
    names = [actions.getName(at) for at in range(actions.nActions)]
    if "Press" not in names:
        die(f"page tab {caption!r} offers {names}, no Press")
    actions.doAction(names.index("Press"))
    return wait_for(f"page {caption!r} in front", find_shown)


def shown_list(app, name, editable):
    """The one shown list of that name, or None while there is none."""
    matches = [node for node in lists_named(app, name)
               if state(node, pyatspi.STATE_EDITABLE) == editable and state(node, pyatspi.STATE_SHOWING)]
    return matches[0] if len(matches) == 1 else None


def the_list(app, name, editable):
    node = shown_list(app, name, editable)
    if node is None:
        die(f"not one shown {'editable' if editable else 'list-only'} list named {name!r}")
    return node


def main():
    program = sys.argv[1]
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

        # List-only: SG3525's RT unit, in front at start.
        unit = the_list(app, "RT电阻: 单位", editable=False)
        check_reads("SG3525 RT unit", unit, "RT电阻: 单位", "千欧")
        if focus("SG3525 RT unit", unit):
            change_by_keys("SG3525 RT unit", unit, ["Down"], "RT电阻: 单位", "兆欧")

        # Editable unit list: TL494's RT unit; a typed text that chooses no entry is read too.
        typed_unit = show_page(app, "TL494", lambda: shown_list(app, "RT电阻: 单位", editable=True))
        check_reads("TL494 RT unit", typed_unit, "RT电阻: 单位", "千欧")
        if focus("TL494 RT unit", typed_unit):
            change_by_keys("TL494 RT unit", typed_unit, ["Up"], "RT电阻: 单位", "欧")
            # The chosen entry's text is selected: a typed character replaces it.
            change_by_keys("TL494 RT unit typed over", typed_unit, ["x"], "RT电阻: 单位", "x")

        # Editable band selector on the resistor page.
        band_label = "四色环电阻 第一色环(第一位数字)"
        band = show_page(app, "电阻", lambda: shown_list(app, band_label, editable=True))
        check_reads("first band", band, band_label, "1棕")
        if focus("first band", band):
            change_by_keys("first band", band, ["Down"], band_label, "2红")
    finally:
        started.terminate()
        started.wait(timeout=DEADLINE_SECONDS)

    if failures:
        print(f"screen reader lists: {failures} check(s) failed", file=sys.stderr)
        return 1
    print("screen reader lists: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
