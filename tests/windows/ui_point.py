#!/usr/bin/env python3
"""Prints where a control of a page's window description lies in the main
window's client area: "x y" of its centre, or with --area its rectangle as
ImageMagick crops ("WxH+X+Y"). The page starts below the tab row at
kPageOrigin; the controls' positions nest inside their group boxes.

usage: ui_point.py [--area] <page .ui file> <control name>
"""
import sys
import xml.etree.ElementTree as ET

kPageOrigin = (3, 25)


def find(widget, name, x, y):
    for child in widget.findall("widget"):
        rect = child.find("property[@name='geometry']/rect")
        cx, cy, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height")) if rect is not None else (0, 0, 0, 0)
        if child.get("name") == name:
            return x + cx, y + cy, w, h
        found = find(child, name, x + cx, y + cy)
        if found:
            return found
    return None


area = sys.argv[1] == "--area"
ui, name = sys.argv[2:] if area else sys.argv[1:]
found = find(ET.parse(ui).getroot(), name, *kPageOrigin)
if found is None:
    sys.exit(f"ui_point.py: no control {name} in {ui}")
x, y, w, h = found
print(f"{w}x{h}+{x}+{y}" if area else f"{x + w // 2} {y + h // 2}")
