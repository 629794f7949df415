#pragma once

#include "PictureSet.h"

#include <QString>

#include <array>

namespace tarvik::skingen {

// The application icon (resource 128): the mouse's silhouette on a dark tile.
void addAppIconPicture(PictureSet& set);

// The sizes of the desktop's icon theme (hicolor) that desktops ask for.
inline constexpr std::array kThemeIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Writes the application icon at every theme size, scaled from the one picture the program's
// windows take theirs from, as <folder>/<N>x<N>/apps/<name>.png. False when a file cannot be
// written.
[[nodiscard]] bool writeThemeIcons(const QString& folder, const QString& name);

} // namespace tarvik::skingen
