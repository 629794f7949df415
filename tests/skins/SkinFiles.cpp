/*
 * Helpers for the skin tests. They locate the skins folder beside the running executable, load
 * skins by relative name and read raw bytes of files or resources. They also recognise a Windows
 * bitmap's bit count or a PNG signature in those bytes.
 */
#include "SkinFiles.h"

#include <QFile>

namespace tarvik::test {

namespace {

// In a Windows bitmap, the 16-bit bits-per-pixel field starts 28 bytes from the file's start.
constexpr int kBitmapBitCountOffset = 28;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

} // namespace

std::filesystem::path SkinsFolder()
{
    // Reading /proc/self/exe ties the lookup to Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skins";
}

QString SkinPath(const QString& name)
{
    return QString::fromStdString((SkinsFolder() / name.toStdString()).string());
}

QImage LoadSkin(const QString& name)
{
    return QImage(SkinPath(name));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

int BitmapBitsPerPixel(const QByteArray& bytes)
{
    // Too few bytes or no "BM" start gives 0, so callers can treat 0 as "not a bitmap".
    if (bytes.size() < kBitmapBitCountOffset + 2 || !bytes.startsWith("BM")) {
        return 0;
    }
    const auto low = static_cast<unsigned char>(bytes[kBitmapBitCountOffset]);
    const auto high = static_cast<unsigned char>(bytes[kBitmapBitCountOffset + 1]);
    // The field is little-endian, so the low byte comes first.
    return low | (high << 8);
}

bool IsPng(const QByteArray& bytes)
{
    // The size minus one leaves out the literal's terminating NUL from the compared bytes.
    return bytes.startsWith(QByteArray(kPngSignature, sizeof(kPngSignature) - 1));
}

} // namespace tarvik::test
