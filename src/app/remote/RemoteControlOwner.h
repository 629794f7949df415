#pragma once

namespace tarvik {

// What a request from a later start of the program asks of the main window.
class RemoteControlOwner {
public:
    // The window comes up because the user asked for it, not for the mouse's link.
    virtual void ShowOnRequest() = 0;
    virtual void HideWindow() = 0;
    // Closes every window of the program and ends it.
    virtual void CloseAllAndEnd() = 0;
    // Tells in the window that a new language comes with the next start.
    virtual void ShowLanguageNotice() = 0;
    // The last status reply said the mouse is linked.
    virtual bool Linked() const = 0;

protected:
    ~RemoteControlOwner() = default;
};

} // namespace tarvik
