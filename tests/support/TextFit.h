#pragma once

#include "platform/Graphics.h"
#include "platform/headless/HeadlessWindowHost.h"
#include "support/TextRecordingCanvas.h"
#include "ui/CDlgBase.h"
#include "ui/popups/CWndPopup.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvik::test {

inline std::string Utf8(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }

// The height the text takes when drawn with the format into a box of that width and ample height:
// the lowest row with ink, counted from the box's top.
inline int WrappedInkHeight(Graphics& graphics, const TextRecordingCanvas::DrawnText& drawn)
{
    const Size ample{drawn.box.Width(), drawn.box.Height() * 4};
    const std::unique_ptr<Canvas> canvas = graphics.CreateCanvas(ample);
    canvas->FillRect({0, 0, ample.width, ample.height}, 0);
    canvas->DrawText(drawn.text, {0, 0, ample.width, ample.height}, drawn.font, 0xFFFFFF,
                     drawn.format & ~TextFormat::VCenter);
    for (int y = ample.height - 1; y >= 0; --y)
        for (int x = 0; x < ample.width; ++x)
            if (canvas->Pixel({x, y}) != 0)
                return y + 1;
    return 0;
}

// Every text the window draws (a dialog: its own and its shown controls'; a popup: its rows) fits
// its box and the window: a one-line text is not wider than its box, a wrapped one not taller. The
// window's snapshot is saved as `shot` (a path) for a person to look at. Returns how many texts were
// drawn.
inline int ExpectTextsFit(Graphics& graphics, HeadlessWindowHost& host, WindowId window, const std::string& shot)
{
    const QImage snapshot = host.Snapshot(window);
    EXPECT_TRUE(snapshot.save(QString::fromStdString(shot))) << shot;
    WindowHandler* handler = host.HandlerOf(window);
    auto* dialog = dynamic_cast<CDlgBase*>(handler);
    auto* popup = dynamic_cast<CWndPopup*>(handler);
    EXPECT_TRUE(dialog != nullptr || popup != nullptr) << "a dialog or a popup";
    const Rect client = host.ClientRect(window);
    const std::unique_ptr<Canvas> target = graphics.CreateCanvas(client.GetSize());
    TextRecordingCanvas canvas(*target);
    if (dialog != nullptr)
        dialog->DrawWindow(canvas, client);
    else if (popup != nullptr)
        popup->DrawItems(canvas, client);
    for (const TextRecordingCanvas::DrawnText& drawn : canvas.texts) {
        SCOPED_TRACE(Utf8(drawn.text));
        EXPECT_LE(drawn.box.right, client.Width());
        EXPECT_LE(drawn.box.bottom, client.Height());
        if (drawn.format & TextFormat::WordBreak) {
            EXPECT_LE(WrappedInkHeight(graphics, drawn), drawn.box.Height());
        } else {
            const Size needed = canvas.MeasureText(drawn.text, drawn.font);
            EXPECT_LE(needed.width, drawn.box.Width());
            EXPECT_LE(needed.height, drawn.box.Height());
        }
    }
    return int(canvas.texts.size());
}

} // namespace tarvik::test
