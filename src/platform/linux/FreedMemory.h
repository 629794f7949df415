#pragma once

namespace tarvik {

// Hands the memory the allocator holds free back to the system. Starting leaves much of it:
// decompressed resources, the font list, text tables read and replaced. Cheap enough to call
// once the start is over; not needed for correctness.
void ReturnFreedMemory();

} // namespace tarvik
