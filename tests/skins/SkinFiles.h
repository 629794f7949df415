#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <filesystem>

namespace tarvik::test {

// The skins folder beside the running executable, where the build writes it.
[[nodiscard]] std::filesystem::path SkinsFolder();

// A skin file by its name relative to the skins folder, e.g. "mouse/number1.png".
[[nodiscard]] QString SkinPath(const QString& name);
[[nodiscard]] QImage LoadSkin(const QString& name);

// The raw bytes of a file or a ":/" resource; empty when it cannot be read.
[[nodiscard]] QByteArray FileBytes(const QString& path);

// Bits per pixel from a Windows bitmap's header, 0 when the bytes are no such bitmap.
[[nodiscard]] int BitmapBitsPerPixel(const QByteArray& bytes);
[[nodiscard]] bool IsPng(const QByteArray& bytes);

} // namespace tarvik::test
