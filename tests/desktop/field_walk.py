#!/usr/bin/python3
"""Walks the program's tab order on the X display and copies each field's text out, all in one
process: on a loaded machine every process started costs about a tenth of a second, and a walk
has some hundred steps.

  field_walk.py STOP...   each STOP is "read" (Ctrl+A Ctrl+C in the focused field, then its text)
                          or "pass" (a button); Tab follows each stop. Prints one line a read
                          stop: the copied text, or <unreadable> when the field copied nothing.

Before each copy this process takes the clipboard itself, so the program's copy shows as the
clipboard changing hands: an empty field, which copies nothing, leaves it here.
"""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event as events

COPY_WAIT = 1.0  # seconds for the program to take the clipboard after Ctrl+C
READ_WAIT = 1.0  # seconds for it to hand over the text


def main():
    screen = display.Display()
    own = screen.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard = screen.intern_atom("CLIPBOARD")
    utf8 = screen.intern_atom("UTF8_STRING")
    landing = screen.intern_atom("VELMORA_FIELD_WALK")

    def code(name):
        return screen.keysym_to_keycode(XK.string_to_keysym(name))

    def press(*names):  # a chord: the keys down in order, up in reverse
        for name in names:
            xtest.fake_input(screen, X.KeyPress, code(name))
        for name in reversed(names):
            xtest.fake_input(screen, X.KeyRelease, code(name))
        screen.sync()

    def refuse_requests():  # nobody is to read this process's clipboard
        while screen.pending_events():
            request = screen.next_event()
            if request.type == X.SelectionRequest:
                request.requestor.send_event(events.SelectionNotify(
                    time=request.time, requestor=request.requestor,
                    selection=request.selection, target=request.target, property=X.NONE))

    def copied_text():
        own.set_selection_owner(clipboard, X.CurrentTime)
        screen.sync()
        press("Control_L", "a")
        press("Control_L", "c")
        deadline = time.monotonic() + COPY_WAIT
        while screen.get_selection_owner(clipboard) == own:
            refuse_requests()
            if time.monotonic() > deadline:
                return None
            time.sleep(0.002)
        own.convert_selection(clipboard, utf8, landing, X.CurrentTime)
        screen.sync()
        deadline = time.monotonic() + READ_WAIT
        while time.monotonic() < deadline:
            if not screen.pending_events():
                time.sleep(0.002)
                continue
            event = screen.next_event()
            if event.type == X.SelectionNotify:
                if event.property == X.NONE:
                    return None
                value = own.get_full_property(landing, X.AnyPropertyType)
                return value.value.decode("utf-8") if value is not None else None
        return None

    for stop in sys.argv[1:]:
        if stop == "read":
            text = copied_text()
            print("<unreadable>" if text is None else text, flush=True)
        elif stop != "pass":
            print(f"field_walk.py: unknown stop {stop}", file=sys.stderr)
            return 2
        press("Tab")
    return 0


sys.exit(main())
