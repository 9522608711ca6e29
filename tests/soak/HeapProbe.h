// HeapProbe.h -- the bytes the process holds on its heap right now, counted
// by whichever allocator is in charge.
#ifndef FUSEFIGHT_HEAP_PROBE_H
#define FUSEFIGHT_HEAP_PROBE_H

#include <cstddef>

std::size_t liveHeapBytes();

#endif
