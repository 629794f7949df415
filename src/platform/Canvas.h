#pragma once

#include "core/ColorRef.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>

namespace tarvik {

// Text layout flags, with the values of the desktop text-drawing call they stand for, so that
// formats stored with controls keep their meaning.
namespace TextFormat {
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Center = 0x1;
inline constexpr unsigned Right = 0x2;
inline constexpr unsigned VCenter = 0x4;
inline constexpr unsigned Bottom = 0x8;
inline constexpr unsigned WordBreak = 0x10;
inline constexpr unsigned SingleLine = 0x20;
inline constexpr unsigned NoClip = 0x100;
inline constexpr unsigned NoPrefix = 0x800;
inline constexpr unsigned EditControl = 0x2000;
inline constexpr unsigned EndEllipsis = 0x8000;
inline constexpr unsigned WordEllipsis = 0x40000;
} // namespace TextFormat

namespace FontWeight {
inline constexpr int DontCare = 0;
inline constexpr int Normal = 400;
inline constexpr int Bold = 700;
} // namespace FontWeight

namespace FontCharset {
inline constexpr int Ansi = 0;
inline constexpr int Default = 1;
inline constexpr int Gb2312 = 134;
} // namespace FontCharset

// A font as the interface asks for it: a face name and a height in device pixels, as the desktop's
// font mapper takes it: a positive height is the whole cell (ascent plus descent, as the face's own
// measures give them), a negative one the character height (the em size). A width of 0 keeps the
// face's own proportions; otherwise it is the average character width.
struct FontSpec {
    std::u16string face;
    int height = 16;
    int width = 0;
    int weight = FontWeight::DontCare;
    int charset = FontCharset::Default;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A decoded picture. A picture that failed to load still exists: it is null, has size 0 × 0 and
// draws nothing.
class Image {
public:
    virtual ~Image() = default;
    virtual bool IsNull() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Every pixel is fully opaque: what the picture is drawn over does not show through.
    virtual bool Opaque() const = 0;
    // The colour at (x, y); 0 outside the picture.
    virtual ColorRef Pixel(Point p) const = 0;
};

// A device-pixel drawing surface: a window's back buffer or a memory bitmap.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual Size GetSize() const = 0;
    virtual void FillRect(const Rect& r, ColorRef color) = 0;
    // Draws the source rectangle of the image (image pixels) stretched to the destination with
    // nearest-neighbour sampling and half-pixel offset. A null image draws nothing.
    virtual void DrawImage(const Image& image, const Rect& destination, const Rect& source) = 0;
    // Copies (stretching when sizes differ, nearest neighbour) a rectangle of another canvas.
    virtual void DrawCanvas(const Canvas& source, const Rect& destination, const Rect& sourceRect) = 0;
    // Draws text with a transparent background; format is a combination of TextFormat flags.
    virtual void DrawText(const std::u16string& text, const Rect& r, const FontSpec& font, ColorRef color,
                          unsigned format) = 0;
    // The size in whole pixels the text takes in that font on one line: it fits a box at least that
    // large without being cut or elided.
    virtual Size MeasureText(const std::u16string& text, const FontSpec& font) const = 0;
    virtual ColorRef Pixel(Point p) const = 0;
    // A snapshot of the canvas as a picture.
    virtual std::unique_ptr<Image> ToImage() const = 0;
};

} // namespace tarvik
