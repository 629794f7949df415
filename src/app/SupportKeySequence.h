#pragma once

#include <string_view>

namespace tarvik {

// The hidden support message: a five-letter word typed twice in the main window shows who to ask
// for help. Keys are virtual-key codes; letters are their upper-case characters.
class SupportKeySequence {
public:
    explicit SupportKeySequence(std::u16string_view word) : word_(word) {}

    // Takes one key-down; true when it completed the sequence (the count starts again).
    bool OnKey(int virtualKey);
    // Enter and Escape start the sequence again.
    void Reset() { count_ = 0; }
    int Count() const { return count_; }

private:
    std::u16string_view word_;
    int count_ = 0;
};

} // namespace tarvik
