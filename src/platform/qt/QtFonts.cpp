#include "platform/qt/QtFonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QString>

#include <array>
#include <cmath>
#include <filesystem>

namespace tarvik {

namespace {

struct FontKey {
    FontSpec request;
    bool operator==(const FontKey& o) const { return request == o.request; }
};

size_t qHash(const FontKey& key, size_t seed = 0)
{
    return ::qHashMulti(seed, QString::fromStdU16String(key.request.face), key.request.height, key.request.width,
                        key.request.weight, key.request.charset);
}

QFont::Weight toQtWeight(int weight)
{
    if (weight >= FontWeight::Bold)
        return QFont::Bold;
    if (weight > FontWeight::Normal)
        return QFont::DemiBold;
    return QFont::Normal;
}

QFont makeFont(const FontSpec& request)
{
    QFont font(QString::fromStdU16String(request.face));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(toQtWeight(request.weight));
    const int height = std::max(1, request.height);
    font.setPixelSize(height);
    // A requested height is the whole cell; shrink the em size until the cell fits.
    const QFontMetrics metrics(font);
    const int cell = metrics.ascent() + metrics.descent();
    if (cell > height)
        font.setPixelSize(std::max(1, int(std::lround(double(height) * height / cell))));
    if (request.width > 0) {
        const int average = QFontMetrics(font).averageCharWidth();
        if (average > 0)
            font.setStretch(std::clamp(int(std::lround(100.0 * request.width / average)), 1, 4000));
    }
    return font;
}

} // namespace

QFont toQFont(const FontSpec& request)
{
    static QHash<FontKey, QFont> cache;
    const FontKey key{request};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, makeFont(request));
    return *it;
}

void registerFallbackFonts()
{
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    static constexpr std::array candidates{
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
    };
    for (const char* file : candidates) {
        if (std::filesystem::exists(file))
            QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    }
}

} // namespace tarvik
