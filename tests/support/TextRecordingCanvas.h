/*
 * Wraps a Canvas for tests. Every call goes on to the target unchanged. DrawText also adds each
 * non-empty text, with its box, font and format, to the public texts list, so a test can check
 * afterwards what was drawn where.
 */
#pragma once

#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace tarvik::test {

// A canvas that draws into another one and writes down every text it is asked to draw.
class TextRecordingCanvas final : public Canvas {
public:
    struct DrawnText {
        std::u16string text;
        Rect box;
        FontSpec font;
        // The format bits exactly as passed to DrawText.
        unsigned format = 0;
    };
    explicit TextRecordingCanvas(Canvas& target) : target_(target) {}

    std::vector<DrawnText> texts;

    Size GetSize() const override { return target_.GetSize(); }
    void FillRect(const Rect& r, ColorRef color) override { target_.FillRect(r, color); }
    void DrawImage(const Image& image, const Rect& destination, const Rect& source) override
    {
        target_.DrawImage(image, destination, source);
    }
    void DrawCanvas(const Canvas& source, const Rect& destination, const Rect& sourceRect) override
    {
        target_.DrawCanvas(source, destination, sourceRect);
    }
    void DrawText(const std::u16string& text, const Rect& r, const FontSpec& font, ColorRef color,
                  unsigned format) override
    {
        // Empty texts still reach the target but are not recorded, so checks over texts never see
        // a zero-length string.
        if (!text.empty())
            texts.push_back({text, r, font, format});
        target_.DrawText(text, r, font, color, format);
    }
    Size MeasureText(const std::u16string& text, const FontSpec& font) const override
    {
        return target_.MeasureText(text, font);
    }
    ColorRef Pixel(Point p) const override { return target_.Pixel(p); }
    std::unique_ptr<Image> ToImage() const override { return target_.ToImage(); }

private:
    // Not owned: the target must outlive this canvas.
    Canvas& target_;
};

} // namespace tarvik::test
