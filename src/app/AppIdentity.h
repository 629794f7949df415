#pragma once

namespace tarvik {

// The program's name to the desktop (desktop entry, icon, AppStream metadata, Wayland app id) and
// its version, both set by the build.
inline constexpr char kAppId[] = TARVIK_APP_ID;
inline constexpr char kVersion[] = TARVIK_VERSION;

} // namespace tarvik
