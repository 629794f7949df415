#pragma once

#include "platform/KeyboardHookWithFallback.h"
#include "platform/Platform.h"
#include "platform/linux/HidrawTransport.h"
#include "platform/linux/LinuxPaths.h"
#include "platform/linux/X11KeyboardHook.h"
#include "platform/qt/DesktopIdentity.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtSingleInstance.h"
#include "platform/qt/QtTrayIcon.h"
#include "platform/qt/QtWindowHost.h"

namespace tarvik {

// The desktop backend. Construct it after the QApplication.
class QtPlatform final : public Platform {
public:
    // instanceName: the name under which one copy per user runs; identity: who the program is to
    // the desktop (its notifications and tray icon carry it).
    QtPlatform(const QString& instanceName, const DesktopIdentity& identity);
    WindowHost& Host() override { return host_; }
    Graphics& GetGraphics() override { return graphics_; }
    FileDialogs& GetFileDialogs() override { return fileDialogs_; }
    TrayIcon& Tray() override { return tray_; }
    Shell& GetShell() override { return shell_; }
    SingleInstance& GetSingleInstance() override { return singleInstance_; }
    Paths& GetPaths() override { return *paths_; }
    HidTransport& Hid() override { return *hid_; }
    KeyboardHook& GetKeyboardHook() override { return keyboardHook_; }
    // Talks to another HID transport instead of the system's hidraw devices (the demo's virtual
    // mouse); the transport must outlive the platform's use of it.
    void SetHidTransport(HidTransport& transport) { hid_ = &transport; }
    // Other folders than the system's (the demo's own data folder); they must outlive the
    // platform's use of them.
    void SetPaths(Paths& paths) { paths_ = &paths; }
    std::unique_ptr<EditField> CreateEditField(WindowId window, const Rect& clientRect) override;
    void SetUiScale(float scale) override;

    // Qt's own scaling for high-density screens is turned off: the program scales itself, one
    // design pixel times its UI scale being one device pixel. Call before the QApplication exists.
    static void PrepareApplication();

private:
    QtWindowHost host_;
    QtGraphics graphics_;
    QtFileDialogs fileDialogs_{host_};
    QtTrayIcon tray_;
    QtShell shell_;
    QtSingleInstance singleInstance_;
    LinuxPaths systemPaths_;
    Paths* paths_ = &systemPaths_;
    HidrawTransport hidraw_;
    HidTransport* hid_ = &hidraw_;
    X11KeyboardHook x11KeyboardHook_{host_};
    KeyboardHookWithFallback keyboardHook_;
};

} // namespace tarvik
