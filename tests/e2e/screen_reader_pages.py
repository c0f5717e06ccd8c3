"""The pages as a screen reader reads them over AT-SPI: each picture's name and
description, the tab in front selected and a change of it told, and the focus
after a box: where the page puts it, and nothing else announced on the way.

usage: screen_reader_pages.py <quenlor binary> <close_window helper>   (DISPLAY and a session bus set)
"""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_session import (DEADLINE_SECONDS, TITLE, descendants, events, fail, keys, outcome, page_tab, press,
                           running, show_page, state, wait_for)

PAGES = ["SG3525", "TL494", "漆包线计算器", "功率计算器", "电阻", "电容", "关于"]
# Each picture of a page: its name and a part of its description.
PICTURES = {
    "SG3525": [("RC频率公式", "f = 1 / (CT × (0.67 × RT + 1.3 × RD))")],
    "TL494": [("RC频率公式", "f = 1.1 / (RT × CT)")],
    "漆包线计算器": [("截面积公式", "S = π × R²")],
    "功率计算器": [("功率公式，220V下阻值表", "P = U² / R。220V下阻值：25 W，1936 Ω；60 W，806.7 Ω；100W，484 Ω；"
                                        "200W，242 Ω；500W，96.8 Ω；1 KW，48.4 Ω。")],
    "电阻": [("四色环电阻", "四个色环"), ("五色环电阻", "五个等距的色环")],
    "电容": [("示例", "104：10×10⁴ pf = 0.1 uf；332：33×10² pf = 3300 pf")],
    "关于": [],
}
FOCUSED = "object:state-changed:focused"


def shown(app, role, name, within=None):
    """The one shown node of that role and name, inside the named group if one is given, or None."""
    root = app if within is None else shown(app, pyatspi.ROLE_PANEL, within)
    matches = [node for node in descendants(root or [])
               if node.getRole() == role and node.name == name and state(node, pyatspi.STATE_SHOWING)]
    return matches[0] if len(matches) == 1 else None


def the_tab_row(app):
    return next(node for node in descendants(app) if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)


def told(source, kind, since, detail=None):
    return any(event.type == kind and event.source == source and (detail is None or event.detail1 == detail)
               for event in events[since:])


def check_pictures(app, caption):
    for name, description in PICTURES[caption]:
        picture = wait_for(f"picture {name!r} on {caption}", lambda: shown(app, pyatspi.ROLE_IMAGE, name))
        if description not in picture.description:
            fail(f"{caption}: picture {name!r} described as {picture.description!r}, without {description!r}")


def check_front(app, caption):
    """The tab of the page in front is the one selected, and the tab row is named after it."""
    for other in PAGES:
        if state(page_tab(app, other), pyatspi.STATE_SELECTED) != (other == caption):
            fail(f"with {caption} in front, the tab {other} is {'not ' if other == caption else ''}selected")
    if the_tab_row(app).name != caption:
        fail(f"with {caption} in front, the tab row is named {the_tab_row(app).name!r}")


def switch_to(app, caption, left, since):
    show_page(app, caption, lambda: state(page_tab(app, caption), pyatspi.STATE_SELECTED))
    check_front(app, caption)
    tab, row = page_tab(app, caption), the_tab_row(app)
    wait_for(f"{caption} told selected", lambda: told(tab, "object:state-changed:selected", since, 1))
    wait_for(f"{left} told unselected", lambda: told(page_tab(app, left), "object:state-changed:selected", since, 0))
    wait_for(f"tab row told of its new name {caption!r}",
             lambda: told(row, "object:property-change:accessible-name", since))


def settle():
    """Handles every event that has arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def focus_after(app, what, open_box, close, expected, button="OK"):
    """Opens a box, closes it; the focus lands on the expected node and no other is announced.
    A box with a button gives it the focus first; a reference window has none."""
    main_window = next(node for node in app if node is not None and node.name == TITLE)
    before = len(events)
    open_box()
    wait_for(f"{what} open", lambda: any(event.type == "window:activate" and event.source != main_window
                                         for event in events[before:]))
    if button:
        wait_for(f"focus on {button} in {what}", lambda: any(
            event.type == FOCUSED and event.detail1 == 1 and event.source.name == button for event in events[before:]))
    settle()
    since = len(events)
    close()
    wait_for(f"focus back on {expected.name!r} after {what}", lambda: told(expected, FOCUSED, since, 1))
    wait_for(f"main window active after {what}", lambda: told(main_window, "window:activate", since))
    settle()
    announced = [event.source.name for event in events[since:] if event.type == FOCUSED and event.detail1 == 1]
    if announced != [expected.name]:
        fail(f"after {what} the focus went to {announced}, expected only {expected.name!r}")


def close_window(helper, title):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                            capture_output=True, text=True, timeout=DEADLINE_SECONDS, check=True).stdout.split()[0]
    subprocess.run([helper, window], check=True, timeout=DEADLINE_SECONDS)


def focused(where, node):
    if not node.queryComponent().grabFocus():
        fail(f"{where} does not take the focus")
    wait_for(f"focus on {where}", lambda: state(node, pyatspi.STATE_FOCUSED))


def check_reference(app, title, row):
    picture = wait_for(f"picture of {title}", lambda: shown(app, pyatspi.ROLE_IMAGE, title))
    if row not in picture.description:
        fail(f"the picture of {title} is described without the table row {row!r}")


def main():
    program, helper = sys.argv[1], sys.argv[2]
    with running(program) as app:
        # The first view: the tab row has the focus, the SG3525 tab is in front.
        check_front(app, "SG3525")
        if not state(the_tab_row(app), pyatspi.STATE_FOCUSED):
            fail("the tab row has not the focus at start")
        check_pictures(app, "SG3525")
        left = "SG3525"
        for caption in PAGES[1:] + ["SG3525"]:
            switch_to(app, caption, left, len(events))
            check_pictures(app, caption)
            left = caption

        # A prompt puts the focus in the field concerned.
        group = " 求功率： "
        calculate = show_page(app, "功率计算器", lambda: shown(app, pyatspi.ROLE_PUSH_BUTTON, "计算", group))
        focused("the power page's 计算", calculate)
        voltage = shown(app, pyatspi.ROLE_TEXT, "求功率： 电压(V)：")
        focus_after(app, "the voltage prompt", lambda: keys("space"), lambda: keys("Return"), voltage)

        # The failure report gives the focus back to the control that had it.
        rt = show_page(app, "TL494", lambda: shown(app, pyatspi.ROLE_TEXT, "RT电阻:"))
        for field, typed in ((rt, "0"), (shown(app, pyatspi.ROLE_TEXT, "CT电容:"), "1")):
            focused(field.name, field)
            keys(typed)
        calculate = shown(app, pyatspi.ROLE_PUSH_BUTTON, "计算")
        focused("TL494's 计算", calculate)
        focus_after(app, "the failure report", lambda: keys("space"), lambda: keys("Return"), calculate)

        # The help box gives the focus back where it was: the tab row, named after the page in front.
        show_page(app, "电容", lambda: shown(app, pyatspi.ROLE_PUSH_BUTTON, "电容基础知识"))
        row = the_tab_row(app)
        focused("the tab row", row)
        focus_after(app, "the help box", lambda: keys("F1"), lambda: keys("Return"), row)
        if row.name != "电容":
            fail(f"the tab row is named {row.name!r} with 电容 in front")

        # A reference window: its picture read, then the focus back on the button that opened it.
        basics = shown(app, pyatspi.ROLE_PUSH_BUTTON, "电容基础知识")
        focused("电容基础知识", basics)
        focus_after(app, "the capacitor-basics window", lambda: keys("space"), lambda: (
            check_reference(app, "电容基础知识", "允许误差：±1%，±2%，±5%，±10%，±15%，±20%"),
            close_window(helper, "电容基础知识")), basics, button=None)
        show_page(app, "电阻", lambda: shown(app, pyatspi.ROLE_PUSH_BUTTON, "色环电阻详解"))
        # Pressed by the reader while the tab row has the focus, the button takes it, as a click does.
        bands = shown(app, pyatspi.ROLE_PUSH_BUTTON, "色环电阻详解")
        focused("the tab row", the_tab_row(app))
        focus_after(app, "the colour-band window", lambda: press(bands), lambda: (
            check_reference(app, "色环电阻详解", "紫色，7，x10000000，±0.1"),
            close_window(helper, "色环电阻详解")), bands, button=None)
    return outcome("screen reader pages")


if __name__ == "__main__":
    sys.exit(main())
