#pragma once

namespace tarvik {

// The program's icon: the window icon of every dialog and the tray icon.
inline constexpr int kAppIconResource = 128;

} // namespace tarvik
