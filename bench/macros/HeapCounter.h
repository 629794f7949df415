#pragma once

#include <cstddef>

namespace tarvik::bench {

// Bytes handed out by operator new and not yet deleted in this process (usable sizes of the
// blocks). Counted by replacing the global allocation functions in HeapCounter.cpp.
[[nodiscard]] std::size_t LiveHeapBytes();
// Calls of operator new in this process so far.
[[nodiscard]] std::size_t HeapAllocations();

} // namespace tarvik::bench
