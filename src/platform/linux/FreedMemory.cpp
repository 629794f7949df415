/*
 * Releases free heap memory through glibc's malloc_trim, keeping no padding.
 */
#include "platform/linux/FreedMemory.h"

#include <malloc.h>

namespace tarvik {

void ReturnFreedMemory() { ::malloc_trim(0); }

} // namespace tarvik
