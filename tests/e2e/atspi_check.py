#!/usr/bin/python3
"""Asks the demo's main window over AT-SPI what a screen reader would learn from it.

usage: atspi_check.py walk <section title>...
           every focusable element has a role and a name: as the window starts, and again after
           each section header is pressed in turn; a pressed header stays the same object
       atspi_check.py press <role> <name> [<role> <name>]...
           presses the focusable elements one after the other through their "Press" action
       atspi_check.py value <role> <name> <number> <seconds>
           waits until the element's current value is the number
       atspi_check.py shows <role> <name> <seconds>
           waits until the window holds an element of that role and name

Exits with 1 when a check fails, 2 when the window cannot be reached at all.
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The action names of libatspi's Python binding are marked deprecated, their replacements clash
# with Accessible.get_name: the old ones stay.
warnings.simplefilter("ignore", DeprecationWarning)

APPLICATION = "Tarvik"
WINDOW = "Gaming Mouse"
PRESS = "Press"
BAD_ROLES = (Atspi.Role.UNKNOWN, Atspi.Role.INVALID)
# What a section header may be; a control inside a section can share its header's name.
HEADER_ROLES = ("check box", "page tab")
# Qt registers the program on the accessibility bus a moment after its window is mapped.
REGISTRATION_SECONDS = 10
# A pressed control answers within the click; this is only slack for a busy machine.
REACTION_SECONDS = 3
POLL_SECONDS = 0.1
MAX_DEPTH = 8


class Unreachable(Exception):
    pass


def wait_until(seconds, probe):
    """The first truthy result of probe() within the time, else its last result."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(POLL_SECONDS)


def main_window():
    def probe():
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_name() != APPLICATION:
                continue
            # Every question goes to the program: states and names change under the test.
            app.set_cache_mask(Atspi.Cache.NONE)
            for window in children(app):
                if window.get_name() == WINDOW:
                    return window
        return None

    window = wait_until(REGISTRATION_SECONDS, probe)
    if window is None:
        raise Unreachable(f'no window "{WINDOW}" of {APPLICATION} on the accessibility bus')
    return window


def children(accessible):
    found = []
    try:
        count = accessible.get_child_count()
    except GLib.Error:
        return found
    for index in range(count):
        try:
            child = accessible.get_child_at_index(index)
        except GLib.Error:  # gone since the count: a section closed meanwhile
            continue
        if child is not None:
            found.append(child)
    return found


def descendants(accessible, depth=0):
    for child in children(accessible):
        yield child
        if depth < MAX_DEPTH:
            yield from descendants(child, depth + 1)


def name_of(accessible):
    try:
        return accessible.get_name()
    except GLib.Error:  # no longer on the bus
        return None


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def describe(accessible):
    try:
        box = accessible.get_extents(Atspi.CoordType.SCREEN)
        where = f"at {box.x},{box.y} size {box.width}x{box.height}"
        return f'{accessible.get_role_name()} "{accessible.get_name()}" {where}'
    except GLib.Error:
        return "an object no longer on the bus"


def focusable(window):
    return [a for a in descendants(window) if has_state(a, Atspi.StateType.FOCUSABLE)]


def matching(window, role, name, only_focusable):
    return [a for a in descendants(window)
            if a.get_role_name() == role and a.get_name() == name
            and (not only_focusable or has_state(a, Atspi.StateType.FOCUSABLE))]


def find(window, role, name, only_focusable):
    return wait_until(REACTION_SECONDS, lambda: matching(window, role, name, only_focusable))


def press(accessible):
    """True when the element offers the press action and took it."""
    try:
        count = accessible.get_n_actions()
        names = [Atspi.Action.get_action_name(accessible, i) for i in range(count)]
    except GLib.Error:
        return False
    return PRESS in names and accessible.do_action(names.index(PRESS))


def nameless(elements):
    return [a for a in elements
            if a.get_role() in BAD_ROLES or not (a.get_name() or "").strip()]


def headers_named(window, title):
    return [a for a in focusable(window)
            if a.get_role_name() in HEADER_ROLES and a.get_name() == title]


def walk(window, titles):
    views = 1
    seen = focusable(window)
    faults = [f"as the window starts: {describe(a)}" for a in nameless(seen)]
    for title in titles:
        headers = headers_named(window, title)
        if len(headers) != 1:
            faults.append(f'{len(headers)} section headers named "{title}" instead of one')
            continue
        header = headers[0]
        was_checked = has_state(header, Atspi.StateType.CHECKED)
        if not press(header):
            faults.append(f"no press action on {describe(header)}")
            continue
        # A header opens or closes its section: its checked state says the press took effect.
        def flipped():
            return [a for a in headers_named(window, title)
                    if has_state(a, Atspi.StateType.CHECKED) != was_checked]

        if not wait_until(REACTION_SECONDS, flipped):
            faults.append(f'pressing "{title}" did not open or close its section')
            continue
        # A screen reader keeps the object it reads, the focused one above all: it must go on
        # meaning the same control when the controls around it change.
        if name_of(header) != title:
            faults.append(f'the object pressed as "{title}" now reads as {describe(header)}')
        views += 1
        elements = focusable(window)
        seen += elements
        faults += [f'with "{title}" pressed: {describe(a)}' for a in nameless(elements)]
    if faults:
        print("focusable elements without a role or a name, and headers that do not work:")
        for fault in faults:
            print("  " + fault)
        return False
    print(f"{len(seen)} focusable elements read over {views} views, each with a role and a name")
    return True


def press_each(window, pairs):
    for role, name in pairs:
        matches = find(window, role, name, only_focusable=True)
        if len(matches) != 1:
            print(f'{len(matches)} focusable {role} elements named "{name}"; the window has:')
            for a in focusable(window):
                if a.get_role_name() == role:
                    print("  " + describe(a))
            return False
        if not press(matches[0]):
            print(f"{describe(matches[0])} did not take the press action")
            return False
    return True


def value(window, role, name, expected, seconds):
    matches = find(window, role, name, only_focusable=False)
    if len(matches) != 1:
        print(f'{len(matches)} {role} elements named "{name}"')
        return False
    element = matches[0]
    if "Value" not in element.get_interfaces():
        print(f"{describe(element)} has no value")
        return False
    if wait_until(seconds, lambda: abs(element.get_current_value() - expected) < 0.5):
        return True
    print(f"{describe(element)} reads {element.get_current_value():g} after {seconds:g} s, "
          f"not {expected:g}")
    return False


def shows(window, role, name, seconds):
    if wait_until(seconds, lambda: matching(window, role, name, only_focusable=False)):
        return True
    print(f'no {role} "{name}" after {seconds:g} s; the window has:')
    for a in descendants(window):
        if a.get_role_name() == role:
            print("  " + describe(a))
    return False


def run(arguments):
    command, rest = arguments[0], arguments[1:]
    if command == "walk" and rest:
        return walk(main_window(), rest)
    if command == "press" and rest and len(rest) % 2 == 0:
        return press_each(main_window(), zip(rest[::2], rest[1::2]))
    if command == "value" and len(rest) == 4:
        return value(main_window(), rest[0], rest[1], float(rest[2]), float(rest[3]))
    if command == "shows" and len(rest) == 3:
        return shows(main_window(), rest[0], rest[1], float(rest[2]))
    raise Unreachable(__doc__)


if __name__ == "__main__":
    try:
        sys.exit(0 if run(sys.argv[1:] or ["help"]) else 1)
    except Unreachable as problem:
        print(problem, file=sys.stderr)
        sys.exit(2)
