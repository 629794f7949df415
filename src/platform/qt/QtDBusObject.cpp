/*
 * Puts one object on the bus at a fixed path as a virtual object and routes the method calls sent
 * to it. Properties calls are answered here from the subclass's Properties map, and calls on the
 * subclass's interface go to its Call. Anything else is left to Qt. Replies, errors and signals
 * all go out on the same connection.
 */
#include "platform/qt/QtDBusObject.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace tarvik {

namespace {

const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kUnknownProperty = QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty");
const QString kUnknownInterface = QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");
const QString kReadOnly = QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly");

} // namespace

QtDBusObject::QtDBusObject(QDBusConnection bus, QString path, QString interface)
    : bus_(std::move(bus)), path_(std::move(path)), interface_(std::move(interface))
{
    // With SingleNode, only calls to this exact path arrive. The result is kept so the destructor
    // unregisters only what was registered.
    exported_ = bus_.registerVirtualObject(path_, this, QDBusConnection::SingleNode);
}

QtDBusObject::~QtDBusObject()
{
    if (exported_)
        bus_.unregisterObject(path_);
}

QString QtDBusObject::introspect(const QString&) const { return InterfaceXml(); }

bool QtDBusObject::handleMessage(const QDBusMessage& message, const QDBusConnection&)
{
    // Messages that are not method calls, such as signals, are not handled here.
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Get, GetAll and Set all come here, whatever interface they name.
    if (message.interface() == kPropertiesInterface) {
        AnswerProperties(message);
        return true;
    }
    // A call may name the method alone, without its interface: D-Bus allows that.
    if (message.interface() != interface_ && !message.interface().isEmpty())
        return false; // Qt answers Introspect, Peer and unknown interfaces
    Call(message);
    return true;
}

void QtDBusObject::AnswerProperties(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    const QString interface = arguments.value(0).toString();
    // Only the subclass's own interface has properties; any other interface, including an empty
    // name, is refused.
    if (interface != interface_) {
        ReplyError(message, kUnknownInterface, QStringLiteral("no interface %1 here").arg(interface));
        return;
    }
    const QVariantMap all = Properties();
    // GetAll needs no property name, so it is answered before the name is read.
    if (message.member() == QLatin1String("GetAll")) {
        Reply(message, {all});
        return;
    }
    const QString name = arguments.value(1).toString();
    if (!all.contains(name)) {
        ReplyError(message, kUnknownProperty, QStringLiteral("no property %1").arg(name));
        return;
    }
    // Every property is read-only: Set, or any other member, on a known property gets
    // PropertyReadOnly.
    if (message.member() == QLatin1String("Get"))
        Reply(message, {QVariant::fromValue(QDBusVariant(all.value(name)))});
    else
        ReplyError(message, kReadOnly, QStringLiteral("%1 is read-only").arg(name));
}

void QtDBusObject::Reply(const QDBusMessage& call, const QVariantList& arguments)
{
    bus_.send(call.createReply(arguments));
}

void QtDBusObject::ReplyError(const QDBusMessage& call, const QString& error, const QString& text)
{
    bus_.send(call.createErrorReply(error, text));
}

void QtDBusObject::EmitSignal(const QString& name, const QVariantList& arguments)
{
    // Signals carry this object's path and interface.
    QDBusMessage signal = QDBusMessage::createSignal(path_, interface_, name);
    signal.setArguments(arguments);
    bus_.send(signal);
}

} // namespace tarvik
