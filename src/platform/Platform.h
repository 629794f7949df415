#pragma once

#include "platform/FileDialogs.h"
#include "platform/Graphics.h"
#include "platform/HidTransport.h"
#include "platform/KeyboardHook.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "platform/TrayIcon.h"
#include "platform/WindowHost.h"

#include <memory>

namespace tarvik {

class EditField;

// Everything the program needs of the operating system. One backend object implements it for the
// run: the desktop one, or the headless one of the tests.
class Platform {
public:
    virtual ~Platform() = default;
    virtual WindowHost& Host() = 0;
    virtual Graphics& GetGraphics() = 0;
    virtual FileDialogs& GetFileDialogs() = 0;
    virtual TrayIcon& Tray() = 0;
    virtual Shell& GetShell() = 0;
    virtual SingleInstance& GetSingleInstance() = 0;
    virtual Paths& GetPaths() = 0;
    // The HID devices of the system (or a stand-in for them).
    virtual HidTransport& Hid() = 0;
    // Every key press and release on the desktop, for recording macros and key combinations.
    virtual KeyboardHook& GetKeyboardHook() = 0;
    // A native single-line edit field on the window, at a client rectangle.
    virtual std::unique_ptr<EditField> CreateEditField(WindowId window, const Rect& clientRect) = 0;
    // The scale the program draws its windows at (one design pixel is `scale` device pixels).
    // What the backend's toolkit draws itself (file dialogs, the tray icon's menu) follows it.
    virtual void SetUiScale(float scale) = 0;
};

} // namespace tarvik
