#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QVariantMap>

namespace tarvik {

// An object the program exports on a D-Bus connection: one path, one interface. The standard
// Properties calls are answered from Properties(), the calls of the interface go to Call(), and
// Qt's own introspection describes the interface with InterfaceXml(). Registered while it exists.
class QtDBusObject : public QDBusVirtualObject {
public:
    ~QtDBusObject() override;
    // False when the path was taken already (nothing is exported then).
    [[nodiscard]] bool IsExported() const { return exported_; }
    const QString& Path() const { return path_; }

protected:
    QtDBusObject(QDBusConnection bus, QString path, QString interface);
    QDBusConnection& Bus() { return bus_; }
    // Every property of the interface, by name.
    virtual QVariantMap Properties() const = 0;
    // The <interface> element of the introspection data.
    virtual QString InterfaceXml() const = 0;
    // A method call of the interface; sends its reply (or error) itself, before it acts on the
    // call where acting takes long, so that the caller is not kept waiting.
    virtual void Call(const QDBusMessage& message) = 0;
    void Reply(const QDBusMessage& call, const QVariantList& arguments);
    void ReplyError(const QDBusMessage& call, const QString& error, const QString& text);
    void EmitSignal(const QString& name, const QVariantList& arguments);

private:
    QString introspect(const QString& path) const final;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) final;
    void AnswerProperties(const QDBusMessage& message);

    QDBusConnection bus_;
    QString path_;
    QString interface_;
    bool exported_ = false;
};

} // namespace tarvik
