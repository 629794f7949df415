#pragma once

#include "PictureSet.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace tarvik::skingen {

// The application icon (resource 128): the mouse's silhouette on a dark tile, rendered from
// AppIconSvg().
void AddAppIconPicture(PictureSet& set);

// The sizes of the desktop's icon theme (hicolor) that desktops ask for.
inline constexpr std::array kThemeIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The application icon as an SVG document, 256 units square, drawn with the mouse body of the
// skins: the one source every raster size of the icon is rendered from.
[[nodiscard]] QByteArray AppIconSvg();

// The symbolic icon: the mouse's silhouette with its seams and wheel slot cut out, in one colour
// that the desktop replaces with its own, 16 units square.
[[nodiscard]] QByteArray SymbolicIconSvg();

// Writes the icon for the icon theme: every theme size rendered from AppIconSvg() as
// <folder>/<N>x<N>/apps/<name>.png, the document itself as <folder>/scalable/apps/<name>.svg and the
// symbolic icon as <folder>/symbolic/apps/<name>-symbolic.svg. False when a file cannot be written.
[[nodiscard]] bool WriteThemeIcons(const QString& folder, const QString& name);

} // namespace tarvik::skingen
