/*
 * Serves a flat menu over D-Bus by hand. Every call to the object path comes through Call, which
 * dispatches on the member name to one handler per dbusmenu method. Each handler reads its
 * arguments by position and answers with Reply or ReplyError. items_ holds the rows: id 0 is the
 * root and id n is the row at index n − 1, so Known bounds every lookup. SetItems raises revision_
 * and emits LayoutUpdated, and layout replies carry that same revision. A click reaches chosen_
 * only after its reply has been sent.
 */
#include "platform/qt/QtDBusMenu.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QGuiApplication>

namespace tarvik {

namespace {

const QString kInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
// The dbusmenu protocol version reported in the Version property.
constexpr unsigned kProtocolVersion = 3;
// The id of the root, whose children are the rows.
constexpr int kRootId = 0;

// One node of the layout tree: (ia{sv}av), the children being variants of the same.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// The properties of one item: (ia{sv}).
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};

} // namespace
} // namespace tarvik

// Registering these structs with Qt's meta-type system lets them travel inside QVariant and
// QDBusVariant.
Q_DECLARE_METATYPE(tarvik::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(tarvik::DBusMenuItemProperties)

namespace tarvik {

namespace {

// Children go as an array of variants, each wrapping a whole item, which recurses through this
// same operator. Here only the root ever has children, so the tree is one level deep.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is given up front, so an empty child list still has the signature av.
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

// The program only sends layouts; reading one back is never needed.
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem&) { return argument; }

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties&) { return argument; }

void RegisterTypes()
{
    // The marshallers must be registered before a reply carries these types, so the constructor
    // calls this. The list is registered as a type of its own, with the signature a(ia{sv}).
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
}

// dbusmenu marks an access key with an underscore: a real one is written twice.
QString Label(const std::u16string& text) { return QString::fromStdU16String(text).replace(u'_', QStringLiteral("__")); }

// An ai argument arrives as a QDBusArgument inside the variant; qdbus_cast demarshals it into a
// list of ints.
QList<int> IntList(const QVariant& value) { return qdbus_cast<QList<int>>(value); }

// The introspection text, listing the seven methods Call dispatches together with their
// signatures.
const QString kInterfaceXml = QStringLiteral(R"xml(<interface name="com.canonical.dbusmenu">
    <property name="Version" type="u" access="read"/>
    <property name="TextDirection" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconThemePath" type="as" access="read"/>
    <method name="GetLayout">
      <arg name="parentId" type="i" direction="in"/>
      <arg name="recursionDepth" type="i" direction="in"/>
      <arg name="propertyNames" type="as" direction="in"/>
      <arg name="revision" type="u" direction="out"/>
      <arg name="layout" type="(ia{sv}av)" direction="out"/>
    </method>
    <method name="GetGroupProperties">
      <arg name="ids" type="ai" direction="in"/>
      <arg name="propertyNames" type="as" direction="in"/>
      <arg name="properties" type="a(ia{sv})" direction="out"/>
    </method>
    <method name="GetProperty">
      <arg name="id" type="i" direction="in"/>
      <arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="Event">
      <arg name="id" type="i" direction="in"/>
      <arg name="eventId" type="s" direction="in"/>
      <arg name="data" type="v" direction="in"/>
      <arg name="timestamp" type="u" direction="in"/>
    </method>
    <method name="EventGroup">
      <arg name="events" type="a(isvu)" direction="in"/>
      <arg name="idErrors" type="ai" direction="out"/>
    </method>
    <method name="AboutToShow">
      <arg name="id" type="i" direction="in"/>
      <arg name="needUpdate" type="b" direction="out"/>
    </method>
    <method name="AboutToShowGroup">
      <arg name="ids" type="ai" direction="in"/>
      <arg name="updatesNeeded" type="ai" direction="out"/>
      <arg name="idErrors" type="ai" direction="out"/>
    </method>
    <signal name="ItemsPropertiesUpdated">
      <arg name="updatedProps" type="a(ia{sv})"/>
      <arg name="removedProps" type="a(ias)"/>
    </signal>
    <signal name="LayoutUpdated">
      <arg name="revision" type="u"/>
      <arg name="parent" type="i"/>
    </signal>
    <signal name="ItemActivationRequested">
      <arg name="id" type="i"/>
      <arg name="timestamp" type="u"/>
    </signal>
  </interface>
)xml");

} // namespace

// The base class exports the object at `path` under the dbusmenu interface. The menu has no rows
// until SetItems is called.
QtDBusMenu::QtDBusMenu(QDBusConnection bus, const QString& path, std::function<void(int)> chosen)
    : QtDBusObject(std::move(bus), path, kInterface), chosen_(std::move(chosen))
{
    RegisterTypes();
}

void QtDBusMenu::SetItems(std::vector<MenuItem> items)
{
    items_ = std::move(items);
    // Every replacement raises the revision, even one with the same rows, and parent 0 in the
    // signal marks the whole menu as changed.
    ++revision_;
    EmitSignal(QStringLiteral("LayoutUpdated"), {QVariant::fromValue(revision_), QVariant::fromValue(kRootId)});
}

QVariantMap QtDBusMenu::Properties() const
{
    // The direction is read at each request, so it follows the application's current layout
    // direction.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return {{QStringLiteral("Version"), QVariant::fromValue(kProtocolVersion)},
            {QStringLiteral("TextDirection"), rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")},
            {QStringLiteral("Status"), QStringLiteral("normal")},
            {QStringLiteral("IconThemePath"), QStringList()}};
}

QString QtDBusMenu::InterfaceXml() const { return kInterfaceXml; }

QVariantMap QtDBusMenu::RowProperties(int id, const QStringList& names) const
{
    QVariantMap all;
    // The root is only a container: it carries children-display and no label.
    if (id == kRootId) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else {
        // Row ids start at 1, so id 3 is items_[2]. The index is not checked here, so callers must
        // check Known first.
        const MenuItem& row = items_[std::size_t(id - 1)];
        // A command of 0 marks a separator, which gets a type and no label.
        if (row.command == 0)
            all.insert(QStringLiteral("type"), QStringLiteral("separator"));
        else
            all.insert(QStringLiteral("label"), Label(row.text));
    }
    // An empty name list means all properties; otherwise unknown names are dropped without error,
    // so the result may be empty.
    if (names.isEmpty())
        return all;
    QVariantMap asked;
    for (const QString& name : names) {
        if (all.contains(name))
            asked.insert(name, all.value(name));
    }
    return asked;
}

void QtDBusMenu::Call(const QDBusMessage& message)
{
    // Only the names in the introspection get a handler; any other name gets UnknownMethod.
    const QString& method = message.member();
    if (method == QLatin1String("GetLayout"))
        GetLayout(message);
    else if (method == QLatin1String("GetGroupProperties"))
        GetGroupProperties(message);
    else if (method == QLatin1String("GetProperty"))
        GetProperty(message);
    else if (method == QLatin1String("Event"))
        Event(message);
    else if (method == QLatin1String("EventGroup"))
        EventGroup(message);
    else if (method == QLatin1String("AboutToShow"))
        AboutToShow(message);
    else if (method == QLatin1String("AboutToShowGroup"))
        AboutToShowGroup(message);
    else
        ReplyError(message, kUnknownMethod, QStringLiteral("no method %1").arg(method));
}

void QtDBusMenu::GetLayout(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // Missing or wrongly typed arguments read as 0 or as an empty list, so a call with no
    // arguments returns the root alone.
    const int parentId = arguments.value(0).toInt();
    const int depth = arguments.value(1).toInt();
    const QStringList names = arguments.value(2).toStringList();
    if (!Known(parentId)) {
        ReplyError(message, kInvalidArgs, QStringLiteral("no menu item %1").arg(parentId));
        return;
    }
    // The parent comes back with its own properties; a row given as the parent never gets
    // children, because rows have none.
    DBusMenuLayoutItem layout{parentId, RowProperties(parentId, names), {}};
    // Depth 0 asks for the parent alone; any other (-1: all) reaches the rows, the only level.
    if (parentId == kRootId && depth != 0) {
        for (int id = 1; id <= int(items_.size()); ++id)
            layout.children.append({id, RowProperties(id, names), {}});
    }
    // The revision lets the caller match this layout against the LayoutUpdated signals.
    Reply(message, {QVariant::fromValue(revision_), QVariant::fromValue(layout)});
}

void QtDBusMenu::GetGroupProperties(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    QList<int> ids = IntList(arguments.value(0));
    const QStringList names = arguments.value(1).toStringList();
    // No ids: every item.
    if (ids.isEmpty()) {
        // The loop starts at kRootId, so the root is included: with three rows this asks for ids 0
        // to 3.
        for (int id = kRootId; id <= int(items_.size()); ++id)
            ids.append(id);
    }
    QList<DBusMenuItemProperties> found;
    for (const int id : ids) {
        // Unknown ids are left out instead of failing the call.
        if (Known(id))
            found.append({id, RowProperties(id, names)});
    }
    Reply(message, {QVariant::fromValue(found)});
}

void QtDBusMenu::GetProperty(const QDBusMessage& message)
{
    const int id = message.arguments().value(0).toInt();
    const QString name = message.arguments().value(1).toString();
    // An unknown id gives an empty map, so it fails with the same error as an unknown property.
    const QVariantMap properties = Known(id) ? RowProperties(id, {name}) : QVariantMap();
    if (!properties.contains(name)) {
        ReplyError(message, kInvalidArgs, QStringLiteral("menu item %1 has no property %2").arg(id).arg(name));
        return;
    }
    // The value is wrapped in QDBusVariant to match the v out argument.
    Reply(message, {QVariant::fromValue(QDBusVariant(properties.value(name)))});
}

bool QtDBusMenu::TakeEvent(int id, const QString& eventId)
{
    if (!Known(id))
        return false;
    // Only clicks on rows with a command reach chosen_; the root, separators and other event ids
    // are accepted and ignored.
    if (id != kRootId && eventId == QLatin1String("clicked") && items_[std::size_t(id - 1)].command != 0)
        chosen_(items_[std::size_t(id - 1)].command);
    return true;
}

void QtDBusMenu::Event(const QDBusMessage& message)
{
    const int id = message.arguments().value(0).toInt();
    const QString eventId = message.arguments().value(1).toString();
    if (!Known(id)) {
        ReplyError(message, kInvalidArgs, QStringLiteral("no menu item %1").arg(id));
        return;
    }
    // The reply goes out before TakeEvent, so the caller does not wait on chosen_. Its result can
    // be ignored because Known was already checked.
    Reply(message, {});
    (void)TakeEvent(id, eventId);
}

void QtDBusMenu::EventGroup(const QDBusMessage& message)
{
    struct Event {
        int id;
        QString eventId;
    };
    QList<Event> events;
    // The a(isvu) array is read by hand: each struct gives an id, an event id, a data variant and
    // a timestamp, and only the first two are kept.
    const QDBusArgument argument = message.arguments().value(0).value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        int id = 0;
        QString eventId;
        QDBusVariant data;
        uint timestamp = 0;
        argument.beginStructure();
        argument >> id >> eventId >> data >> timestamp;
        argument.endStructure();
        events.append({id, eventId});
    }
    argument.endArray();
    // Unknown ids are reported back but do not stop the other events; TakeEvent skips them.
    QList<int> idErrors;
    for (const Event& e : events) {
        if (!Known(e.id))
            idErrors.append(e.id);
    }
    // The reply goes out before any event runs, as in Event.
    Reply(message, {QVariant::fromValue(idErrors)});
    for (const Event& e : events)
        (void)TakeEvent(e.id, e.eventId);
}

void QtDBusMenu::AboutToShow(const QDBusMessage& message)
{
    const int id = message.arguments().value(0).toInt();
    if (Known(id))
        Reply(message, {false}); // the rows are always up to date: nothing to fetch first
    else
        ReplyError(message, kInvalidArgs, QStringLiteral("no menu item %1").arg(id));
}

void QtDBusMenu::AboutToShowGroup(const QDBusMessage& message)
{
    QList<int> idErrors;
    for (const int id : IntList(message.arguments().value(0))) {
        if (!Known(id))
            idErrors.append(id);
    }
    // No item ever needs an update, so updatesNeeded is always empty; only unknown ids come back,
    // as idErrors.
    Reply(message, {QVariant::fromValue(QList<int>()), QVariant::fromValue(idErrors)});
}

} // namespace tarvik
