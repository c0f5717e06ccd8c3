"""The drop-down lists as a screen reader reads them over AT-SPI.

Starts the program on the accessibility bus and reads one list of each kind
while it is closed: a unit list that only chooses, an editable unit list and an
editable band selector. Each must give its label (its name, or a labelled-by
relation) and its chosen entry (its name, or its text), and send an event when
the user changes its entry, after which it reads as the new entry. An editable
list's own text part stays readable.

usage: screen_reader_lists.py <quenlor binary>   (DISPLAY and a session bus set)
"""

import sys

import pyatspi

from atspi_session import (descendants, die, event_from, events, fail, keys, outcome, running, show_page, state,
                           text_of, wait_for)

# Events in which a list tells of a new entry.
ENTRY_EVENTS = ("object:text-changed:insert", "object:selection-changed", "object:property-change:accessible-name",
                "object:property-change:accessible-value")


def lists_named(app, name):
    return [node for node in descendants(app) if node.getRole() == pyatspi.ROLE_COMBO_BOX and node.name == name]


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


def change_by_keys(where, node, names, label, entry):
    """Types the keys into the focused list; it tells of the change and then reads as the entry."""
    since = len(events)
    keys(*names)
    wait_for(f"event from {where} after {' '.join(names)}", lambda: event_from(node, ENTRY_EVENTS, since))
    # The entry is read once the program has handled all the keys.
    wait_for(f"{where} reading {entry!r}", lambda: entry in (node.name, text_of(node)))
    # A reader that holds the list's text is told the new one.
    if text_of(node) is not None:
        wait_for(f"new text {entry!r} told by {where}", lambda: any(
            event.any_data == entry for event in events[since:]
            if event.type.startswith("object:text-changed:insert") and event.source == node))
    check_reads(f"{where} after {' '.join(names)}", node, label, entry)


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
    with running(sys.argv[1]) as app:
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
    return outcome("screen reader lists")


if __name__ == "__main__":
    sys.exit(main())
