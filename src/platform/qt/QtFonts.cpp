#include "platform/qt/QtFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QStandardPaths>
#include <QString>
#include <QtEndian>

#include <array>
#include <cmath>
#include <optional>

namespace tarvik {

namespace {

// Where the measures lie in the face's tables.
namespace Os2 {
constexpr qsizetype kAverageWidthAt = 2; // xAvgCharWidth, signed
constexpr qsizetype kWinAscentAt = 74;   // usWinAscent, unsigned
constexpr qsizetype kWinDescentAt = 76;  // usWinDescent, unsigned
} // namespace Os2
namespace Hhea {
constexpr qsizetype kAscenderAt = 4;  // signed
constexpr qsizetype kDescenderAt = 6; // signed, below the baseline
} // namespace Hhea

constexpr int kMaxStretch = 4000; // the widest stretch Qt takes

// Faces the interface names, and the files or faces that stand in for them. Wine's metric-compatible
// Tahoma lies in its data folder, which fontconfig does not search.
constexpr char kWineTahoma[] = "wine/fonts/tahoma.ttf";
constexpr char16_t kTahomaFace[] = u"Tahoma";
constexpr char16_t kChineseFace[] = u"宋体";
constexpr std::array kChineseStandIns{u"SimSun", u"WenQuanYi Micro Hei", u"Noto Sans CJK SC"};

template <typename Value>
std::optional<Value> Field(const QByteArray& table, qsizetype at)
{
    if (table.size() < at + qsizetype(sizeof(Value)))
        return std::nullopt;
    return qFromBigEndian<Value>(table.constData() + at);
}

struct FontKey {
    FontSpec request;
    bool operator==(const FontKey& o) const { return request == o.request; }
};

size_t qHash(const FontKey& key, size_t seed = 0)
{
    return ::qHashMulti(seed, QString::fromStdU16String(key.request.face), key.request.height, key.request.width,
                        key.request.weight, key.request.charset);
}

QFont::Weight ToQtWeight(int weight)
{
    if (weight >= FontWeight::Bold)
        return QFont::Bold;
    if (weight > FontWeight::Normal)
        return QFont::DemiBold;
    return QFont::Normal;
}

QFont MakeFont(const FontSpec& request)
{
    QFont font(QString::fromStdU16String(request.face));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(ToQtWeight(request.weight));
    font.setPixelSize(std::max(1, std::abs(request.height)));
    if (request.height <= 0 && request.width <= 0)
        return font;
    const FaceMeasures face = MeasureFace(font);
    if (request.height > 0)
        font.setPixelSize(EmForCellHeight(request.height, face));
    if (request.width > 0)
        font.setStretch(StretchForWidth(request.width, font.pixelSize(), face));
    return font;
}

// Whether the font database has a face of this very family, not a stand-in for it; a lookup of
// one family, not a listing of all.
// Looked up in the font list, not by loading the face: loading would map each face asked about,
// Chinese ones of several megabytes among them, into a program that may never draw with them.
bool FamilyInstalled(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

FaceMeasures MeasureFace(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    const double pixels = std::max(1, font.pixelSize());
    FaceMeasures measures;
    measures.unitsPerEm = raw.isValid() && raw.unitsPerEm() > 0 ? raw.unitsPerEm() : pixels;
    const double unitsPerPixel = measures.unitsPerEm / pixels;

    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    const QByteArray hhea = raw.isValid() ? raw.fontTable("hhea") : QByteArray();
    const auto winAscent = Field<quint16>(os2, Os2::kWinAscentAt);
    const auto winDescent = Field<quint16>(os2, Os2::kWinDescentAt);
    const auto ascender = Field<qint16>(hhea, Hhea::kAscenderAt);
    const auto descender = Field<qint16>(hhea, Hhea::kDescenderAt);
    if (winAscent && winDescent && *winAscent + *winDescent > 0)
        measures.cell = *winAscent + *winDescent;
    else if (ascender && descender && *ascender - *descender > 0)
        measures.cell = *ascender - *descender;
    else
        measures.cell = (metrics.ascent() + metrics.descent()) * unitsPerPixel;

    const auto averageWidth = Field<qint16>(os2, Os2::kAverageWidthAt);
    measures.averageWidth =
        averageWidth && *averageWidth > 0 ? double(*averageWidth) : metrics.averageCharWidth() * unitsPerPixel;
    return measures;
}

int EmForCellHeight(int cellHeight, const FaceMeasures& face)
{
    if (face.cell <= 0)
        return std::max(1, cellHeight);
    return std::max(1, int(std::floor(cellHeight * face.unitsPerEm / face.cell)));
}

int StretchForWidth(int width, int emPixels, const FaceMeasures& face)
{
    const double natural = face.averageWidth * emPixels / face.unitsPerEm;
    if (natural <= 0)
        return QFont::Unstretched;
    return std::clamp(int(std::lround(100.0 * width / natural)), 1, kMaxStretch);
}

QFont ToQFont(const FontSpec& request)
{
    static QHash<FontKey, QFont> cache;
    const FontKey key{request};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, MakeFont(request));
    return *it;
}

void RegisterFallbackFonts()
{
    // Only the regular Tahoma stands in: the bold file beside it has the regular outlines with
    // wider spacing, so bold text would not look bold. Without it Qt emboldens the regular face.
    if (!FamilyInstalled(QString::fromStdU16String(kTahomaFace))) {
        const QString wineTahoma =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(kWineTahoma));
        if (!wineTahoma.isEmpty())
            QFontDatabase::addApplicationFont(wineTahoma);
    }
    // Without a face of that name Qt would draw Latin text in its default face and only the
    // Chinese characters in a Chinese one; a Chinese face draws both, as the named one does.
    const QString chinese = QString::fromStdU16String(kChineseFace);
    if (FamilyInstalled(chinese))
        return;
    for (const char16_t* standIn : kChineseStandIns) {
        const QString name = QString::fromStdU16String(standIn);
        if (FamilyInstalled(name)) {
            QFont::insertSubstitution(chinese, name);
            return;
        }
    }
}

} // namespace tarvik
