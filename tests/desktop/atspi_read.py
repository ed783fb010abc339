#!/usr/bin/env python3
"""The program's windows as a screen reader sees them, through the accessibility bus.

  atspi_read.py fields        every text field of the main window: "caption<TAB>text", one a line
  atspi_read.py shows TEXT    exit 0 when some window of the program shows TEXT (a label, a
                              dialog's text), else 1
  atspi_read.py active        exit 0 when a window of the program is the active one (it has the
                              keyboard), else 1
"""
import sys

import pyatspi


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith("velmora"):
            return app
    return None


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def main():
    app = program()
    if app is None:
        return 2
    if sys.argv[1] == "fields":
        for node in walk(app):
            if node.getRoleName() == "text":
                print(f"{node.name}\t{text_of(node)}")
        return 0
    if sys.argv[1] == "active":
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                return 0
        return 1
    wanted = sys.argv[2]
    for node in walk(app):
        if wanted in (node.name or "") or wanted in text_of(node):
            return 0
    return 1


sys.exit(main())
