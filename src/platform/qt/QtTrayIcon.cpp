#include "platform/qt/QtTrayIcon.h"

#include "platform/qt/QtResourceIcon.h"
#include "platform/qt/QtWindowHost.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tarvik {

QtTrayIcon::QtTrayIcon(QtWindowHost& host) : host_(host) {}

QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
                     const std::u16string& tooltip)
{
    icon_ = std::make_unique<QSystemTrayIcon>(resourceIcon(iconResource));
    icon_->setToolTip(QString::fromStdU16String(tooltip));
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this, window, iconId, callbackMessage](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::DoubleClick)
                             host_.send(window, callbackMessage, WParam(iconId), TrayEvent::LeftDoubleClick);
                         else if (reason == QSystemTrayIcon::Trigger)
                             host_.send(window, callbackMessage, WParam(iconId), TrayEvent::LeftClick);
                         else if (reason == QSystemTrayIcon::Context)
                             host_.send(window, callbackMessage, WParam(iconId), TrayEvent::RightButtonUp);
                     });
    icon_->show();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::remove() { icon_.reset(); }

bool QtTrayIcon::isAdded() const { return icon_ != nullptr; }

void QtTrayIcon::setTooltip(const std::u16string& tooltip)
{
    if (icon_)
        icon_->setToolTip(QString::fromStdU16String(tooltip));
}

int QtTrayIcon::popupMenu(WindowId window, const std::vector<MenuItem>& items)
{
    QMenu menu(host_.widget(window));
    for (const MenuItem& item : items) {
        if (item.command == 0)
            menu.addSeparator();
        else
            menu.addAction(QString::fromStdU16String(item.text))->setData(item.command);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace tarvik
