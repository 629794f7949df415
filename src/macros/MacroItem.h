#pragma once

#include "MacroKey.h"

#include <memory>
#include <string>

namespace tarvik {

// One slot of the library tree. An empty name marks a free slot.
struct MacroItem {
    std::u16string name;
    // The macro of a macro item; none for a folder.
    std::unique_ptr<MacroKey> macro;
    bool isFolder = false;
    // Whether the folder is expanded in the tree list.
    bool isOpen = false;
};

} // namespace tarvik
