// HeapProbe.cpp -- live heap bytes from the C library's allocator, or from
// the address sanitizer's when it has replaced it.
#include "HeapProbe.h"

#if defined(__SANITIZE_ADDRESS__)
#define FUSEFIGHT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUSEFIGHT_ASAN 1
#endif
#endif

#ifdef FUSEFIGHT_ASAN
// Declared here because not every compiler ships the sanitizer's headers; the
// sanitizer's run-time library defines it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

std::size_t liveHeapBytes()
{
#ifdef FUSEFIGHT_ASAN
    // The sanitizer serves every malloc and new itself; the C library's
    // counters would stay still whatever happened.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}
