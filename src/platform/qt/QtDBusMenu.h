#pragma once

#include "platform/TrayIcon.h"
#include "platform/qt/QtDBusObject.h"

#include <functional>
#include <vector>

namespace tarvik {

// A flat menu exported as com.canonical.dbusmenu, the form in which StatusNotifierItem hosts take
// an icon's menu and draw it themselves. Its rows have the ids 1, 2, … in their order below the
// root 0. A clicked row is handed to `chosen` with its command, after the click's call was
// answered.
class QtDBusMenu final : public QtDBusObject {
public:
    QtDBusMenu(QDBusConnection bus, const QString& path, std::function<void(int command)> chosen);
    // Replaces the rows; hosts are told that the layout changed.
    void SetItems(std::vector<MenuItem> items);

private:
    QVariantMap Properties() const override;
    QString InterfaceXml() const override;
    void Call(const QDBusMessage& message) override;
    void GetLayout(const QDBusMessage& message);
    void GetGroupProperties(const QDBusMessage& message);
    void GetProperty(const QDBusMessage& message);
    void Event(const QDBusMessage& message);
    void EventGroup(const QDBusMessage& message);
    void AboutToShow(const QDBusMessage& message);
    void AboutToShowGroup(const QDBusMessage& message);
    bool Known(int id) const { return id >= 0 && id <= int(items_.size()); }
    // The properties of row `id` (0: the root), those named in `names` or all for none.
    QVariantMap RowProperties(int id, const QStringList& names) const;
    // A "clicked" event of a row with a command; false for an id that is not a row.
    bool TakeEvent(int id, const QString& eventId);

    std::function<void(int)> chosen_;
    std::vector<MenuItem> items_;
    unsigned revision_ = 1;
};

} // namespace tarvik
