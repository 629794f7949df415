/*
 * Puts one tray icon on the desktop and routes its clicks and menu commands back to a program
 * window. Add first removes any earlier icon, then records the target window, icon id and
 * messages, and builds the Qt menu. Next it tries a StatusNotifierItem when the session bus has a
 * watcher, and makes a QSystemTrayIcon only when no item was kept. Clicks reach the window at once
 * through the host's Send, with the icon id as wParam and the event as lParam. Menu commands are
 * queued through Post, with the command as wParam.
 */
#include "platform/qt/QtTrayIcon.h"

#include "platform/qt/QtDBusMenu.h"
#include "platform/qt/QtResourceIcon.h"
#include "platform/qt/QtStatusNotifierItem.h"
#include "platform/qt/QtWidgetScale.h"
#include "platform/qt/QtWindowHost.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace tarvik {

namespace {

// The D-Bus menu is exported at this path, and the item advertises the same path, so the two must
// match.
const QString kMenuPath = QStringLiteral("/MenuBar");

// The theme's icon of the app id where the theme has it, the program's picture elsewhere.
QIcon TrayPicture(const QString& appId, int iconResource)
{
    // fromTheme returns the second argument when the theme has no icon by that name.
    return QIcon::fromTheme(appId, ResourceIcon(iconResource));
}

} // namespace

QtTrayIcon::QtTrayIcon(QtWindowHost& host, DesktopIdentity identity) : host_(host), identity_(std::move(identity)) {}

QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::Add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
                     const std::u16string& tooltip, const TrayMenu& menu)
{
    // Clearing first makes a repeated Add replace the icon instead of leaving a second one on the
    // desktop.
    Remove();
    window_ = window;
    iconId_ = iconId;
    callbackMessage_ = callbackMessage;
    commandMessage_ = menu.commandMessage;
    // Built before either path: the item's context-menu callback pops it up, and the system tray
    // icon takes it as its context menu.
    BuildMenu(menu);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bool available = false;
    if (bus.isConnected() && QtStatusNotifierItem::WatcherPresent(bus))
        available = AddStatusNotifierItem(iconResource, menu);
    // A registered item whose host is absent stays in item_, so Add returns false without falling
    // back to the system tray icon.
    if (!item_)
        available = AddSystemTrayIcon(iconResource);
    // Comes last because SetTooltip only reaches objects that already exist.
    SetTooltip(tooltip);
    return available;
}

void QtTrayIcon::BuildMenu(const TrayMenu& menu)
{
    menu_ = std::make_unique<QMenu>();
    ScaleWidgetFont(*menu_, WidgetScaleFactor(uiScale_, menu_->logicalDpiX()));
    for (const MenuItem& row : menu.items) {
        // A command of 0 marks a separator, so 0 is never posted as a command.
        if (row.command == 0) {
            menu_->addSeparator();
            continue;
        }
        // An ampersand in a label is shown, not taken for an access key.
        QAction* action = menu_->addAction(QString::fromStdU16String(row.text).replace(u'&', QStringLiteral("&&")));
        const int command = row.command;
        // The menu is the connection's context, so the connection ends when menu_ is destroyed and
        // the lambda's this is never used after that.
        QObject::connect(action, &QAction::triggered, menu_.get(),
                         [this, command] { host_.Post(window_, commandMessage_, WParam(command), 0); });
    }
}

bool QtTrayIcon::AddStatusNotifierItem(int iconResource, const TrayMenu& menu)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    dbusMenu_ = std::make_unique<QtDBusMenu>(
        bus, kMenuPath, [this](int command) { host_.Post(window_, commandMessage_, WParam(command), 0); });
    dbusMenu_->SetItems(menu.items);
    StatusNotifierItemLook look{identity_.name,
                                identity_.name,
                                identity_.appId,
                                ResourceIcon(iconResource),
                                QDBusObjectPath(kMenuPath),
                                [this] { Deliver(TrayEvent::LeftClick); },
                                [this](QPoint at) { menu_->popup(at); }};
    item_ = std::make_unique<QtStatusNotifierItem>(bus, std::move(look));
    // Resetting both leaves item_ null, which makes Add fall back to the system tray icon.
    if (!dbusMenu_->IsExported() || !item_->RegisterWithWatcher()) {
        item_.reset();
        dbusMenu_.reset();
        return false;
    }
    return item_->HostPresent();
}

bool QtTrayIcon::AddSystemTrayIcon(int iconResource)
{
    icon_ = std::make_unique<QSystemTrayIcon>(TrayPicture(identity_.appId, iconResource));
    icon_->setContextMenu(menu_.get());
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // Only double clicks and single triggers are delivered; context and
                         // middle clicks are not.
                         if (reason == QSystemTrayIcon::DoubleClick)
                             Deliver(TrayEvent::LeftDoubleClick);
                         else if (reason == QSystemTrayIcon::Trigger)
                             Deliver(TrayEvent::LeftClick);
                     });
    icon_->show();
    // The icon is shown either way; the result only reports whether a notification area exists to
    // hold it.
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::Deliver(LParam event)
{
    host_.Send(window_, callbackMessage_, WParam(iconId_), event);
}

void QtTrayIcon::Remove()
{
    // The icon and the item both refer to menu_ (as context menu, or in the popup lambda), so they
    // go before it.
    icon_.reset();
    item_.reset();
    dbusMenu_.reset();
    menu_.reset();
}

bool QtTrayIcon::IsAdded() const { return item_ != nullptr || icon_ != nullptr; }

void QtTrayIcon::SetTooltip(const std::u16string& tooltip)
{
    const QString text = QString::fromStdU16String(tooltip);
    if (icon_)
        icon_->setToolTip(text);
    if (item_) {
        // With "Tarvik\n3 files" the title is "Tarvik" and the body is "3 files"; with no newline
        // indexOf gives -1, left(-1) returns the whole text, and the body is empty.
        const qsizetype lineEnd = text.indexOf(u'\n');
        item_->SetToolTip(text.left(lineEnd), lineEnd < 0 ? QString() : text.mid(lineEnd + 1));
    }
}

} // namespace tarvik
