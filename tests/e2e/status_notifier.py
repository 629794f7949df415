#!/usr/bin/python3
"""Plays a panel of the StatusNotifierItem kind (KDE, GNOME with AppIndicator, Wayland panels) on the
session bus, and asks the registered item what such a panel would.

usage: status_notifier.py watch <file>
           owns org.kde.StatusNotifierWatcher, says that a host shows the items, and appends the
           bus name of each item that registers to the file, one a line; runs until ended
       status_notifier.py item <service>
           prints what the panel shows of the item, one "name=value" a line (line breaks in a
           value written as \\n): Id, Title, Status, IconName, Pixmaps (the pixmap sizes), Menu,
           ToolTip.title, ToolTip.text
       status_notifier.py menu <service>
           prints the rows of the item's exported menu, one "<id> <type> <label>" a line (type
           "item" or "separator"); fails when the menu cannot be had
       status_notifier.py click <service> <label>
           chooses the row with that label, as the panel does when it is clicked
       status_notifier.py activate <service>
           a left click on the icon

The item is asked at /StatusNotifierItem of the service it registered. Exits with 1 when a call
fails.
"""

import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
ITEM_PATH = "/StatusNotifierItem"
MENU_INTERFACE = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"
CALL_TIMEOUT_MS = 5000

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


def watch(log_path):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    items = []

    def on_call(connection, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            service = parameters.unpack()[0]
            # An item may name its object path instead of a bus name: it is then the sender's.
            name = sender if service.startswith("/") else service
            if name not in items:
                items.append(name)
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(name + "\n")
            connection.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemRegistered",
                                   GLib.Variant("(s)", (name,)))
        invocation.return_value(None)

    def on_get(connection, sender, path, interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", items)
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)

    node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)
    bus.register_object(WATCHER_PATH, node.interfaces[0], on_call, on_get, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, WATCHER, Gio.BusNameOwnerFlags.NONE, None,
                                   lambda *_: loop.quit())
    loop.run()
    return 1  # only a lost name ends the loop


def call(service, path, interface, method, parameters, reply_type):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return bus.call_sync(service, path, interface, method, parameters,
                         GLib.VariantType.new(reply_type) if reply_type else None,
                         Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)


def item_properties(service):
    reply = call(service, ITEM_PATH, PROPERTIES, "GetAll", GLib.Variant("(s)", (ITEM_INTERFACE,)), "(a{sv})")
    return reply.unpack()[0]


def shown(value):
    return str(value).replace("\n", "\\n")


def item(service):
    properties = item_properties(service)
    for name in ("Id", "Title", "Status", "IconName", "Menu"):
        print(f"{name}={shown(properties.get(name, ''))}")
    pixmaps = properties.get("IconPixmap", [])
    print("Pixmaps=" + " ".join(f"{width}x{height}" for width, height, _ in pixmaps))
    icon, _pixmaps, title, text = properties.get("ToolTip", ("", [], "", ""))
    print(f"ToolTip.icon={shown(icon)}")
    print(f"ToolTip.title={shown(title)}")
    print(f"ToolTip.text={shown(text)}")
    return 0


def menu_rows(service):
    menu_path = item_properties(service)["Menu"]
    call(service, menu_path, MENU_INTERFACE, "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
    _revision, (_root, _properties, children) = call(
        service, menu_path, MENU_INTERFACE, "GetLayout", GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))"
    ).unpack()
    rows = []
    for child_id, child_properties, _grandchildren in children:
        if not child_properties.get("visible", True):
            continue
        kind = "separator" if child_properties.get("type") == "separator" else "item"
        # dbusmenu marks an access key with one underscore and writes a real one twice.
        label = child_properties.get("label", "").replace("__", "\0").replace("_", "").replace("\0", "_")
        rows.append((child_id, kind, label))
    return menu_path, rows


def menu(service):
    for row_id, kind, label in menu_rows(service)[1]:
        print(f"{row_id} {kind} {label}")
    return 0


def click(service, label):
    menu_path, rows = menu_rows(service)
    for row_id, kind, row_label in rows:
        if kind == "item" and row_label == label:
            call(service, menu_path, MENU_INTERFACE, "Event",
                 GLib.Variant("(isvu)", (row_id, "clicked", GLib.Variant("i", 0), 0)), None)
            return 0
    print(f"no row labelled {label!r}", file=sys.stderr)
    return 1


def activate(service):
    call(service, ITEM_PATH, ITEM_INTERFACE, "Activate", GLib.Variant("(ii)", (0, 0)), None)
    return 0


def main(arguments):
    commands = {"watch": (watch, 1), "item": (item, 1), "menu": (menu, 1), "click": (click, 2),
                "activate": (activate, 1)}
    if not arguments or arguments[0] not in commands or len(arguments) != commands[arguments[0]][1] + 1:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return commands[arguments[0]][0](*arguments[1:])
    except GLib.Error as error:
        print(f"{arguments[0]}: {error.message}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
