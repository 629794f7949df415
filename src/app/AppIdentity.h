#pragma once

namespace tarvik {

// The program's name to the desktop (desktop entry, icon, AppStream metadata, Wayland app id, X
// window class) and its version, both set by the build.
inline constexpr char kAppId[] = TARVIK_APP_ID;
inline constexpr char kVersion[] = TARVIK_VERSION;
// The name people see where the desktop names the program: its notifications and tray icon. It is
// a name, not a text to translate.
inline constexpr char16_t kAppName[] = u"Tarvik";

} // namespace tarvik
