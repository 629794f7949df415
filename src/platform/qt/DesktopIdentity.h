#pragma once

#include <QString>

namespace tarvik {

// Who the program is to the desktop.
struct DesktopIdentity {
    QString name;  // what people read: who sent a notification, what the tray icon is called
    QString appId; // the name of its desktop entry and of its icon in the icon theme
};

} // namespace tarvik
