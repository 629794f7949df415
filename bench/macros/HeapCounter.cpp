/*
 * Replaces the global allocation functions to keep two process-wide counts. One is the live bytes,
 * taken as each block's usable size so new and delete add and subtract the same amount. The other
 * is the calls of the plain new; the array and sized forms forward to the plain ones.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> allocations{0};
} // namespace

namespace tarvik::bench {

std::size_t LiveHeapBytes()
{
    return liveBytes;
}

std::size_t HeapAllocations()
{
    return allocations;
}

} // namespace tarvik::bench

void* operator new(std::size_t size)
{
    // A request of zero gets one byte, so a distinct pointer comes back.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    liveBytes += malloc_usable_size(block);
    ++allocations;
    return block;
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    liveBytes -= malloc_usable_size(block);
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    ::operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    ::operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    ::operator delete(block);
}
