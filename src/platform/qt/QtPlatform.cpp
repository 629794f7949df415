/*
 * Builds the desktop backend from its members and registers fallback fonts and the accessible
 * program name. The keyboard hook is given the X11 hook, the host's focused-window keys, and
 * whether global key capture can work under the current Qt platform.
 */
#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtAccessibleProgram.h"
#include "platform/qt/QtEditField.h"
#include "platform/qt/QtFonts.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace tarvik {

namespace {

// An X connection of a Wayland session sees no key typed into a Wayland window.
bool GlobalKeyCaptureUsable() { return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

} // namespace

// Members are built in declaration order, and host_ is declared first, so the tray, the
// single-instance guard and the X11 hook receive a host that already exists.
QtPlatform::QtPlatform(const QString& instanceName, const DesktopIdentity& identity)
    : tray_(host_, identity)
    , shell_(identity)
    , singleInstance_(host_, instanceName)
    , keyboardHook_(x11KeyboardHook_, host_.FocusedWindowKeys(), GlobalKeyCaptureUsable())
{
    RegisterFallbackFonts();
    InstallAccessibleProgramName(identity.name);
}

std::unique_ptr<EditField> QtPlatform::CreateEditField(WindowId window, const Rect& clientRect)
{
    return std::make_unique<QtEditField>(host_.Widget(window), clientRect);
}

void QtPlatform::SetUiScale(float scale)
{
    fileDialogs_.SetUiScale(scale);
    tray_.SetUiScale(scale);
}

void QtPlatform::PrepareApplication()
{
    // Qt reads these variables when the QGuiApplication is created, so they take effect only if
    // set before it. Removing the scale-factor variables keeps outside settings from rescaling the
    // program.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

} // namespace tarvik
