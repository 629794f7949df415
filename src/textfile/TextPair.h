#pragma once

#include <string>

namespace tarvik {

// A key and a value, both text and both data: files may carry any key, and the entry is known by
// its position, never by its key.
struct TextPair {
    std::u16string key;
    std::u16string value;

    friend bool operator==(const TextPair&, const TextPair&) = default;
};

} // namespace tarvik
