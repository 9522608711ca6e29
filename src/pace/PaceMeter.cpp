// PaceMeter.cpp -- a ring of the last frames' start times and work.
#include "PaceMeter.h"

#include <algorithm>

namespace {

double milliseconds(PaceMeter::Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void PaceMeter::recordFrame(Clock::time_point start, Clock::duration work)
{
    starts[next] = start;
    works[next] = work;
    next = (next + 1) % window;
    if (recorded < window) recorded++;
}

double PaceMeter::framesPerSecond() const
{
    if (recorded < 2) return 0;
    const std::size_t newest = (next + window - 1) % window;
    const std::size_t oldest = recorded < window ? 0 : next;
    const double seconds = std::chrono::duration<double>(starts[newest] - starts[oldest]).count();
    if (seconds <= 0) return 0;
    return static_cast<double>(recorded - 1) / seconds;
}

double PaceMeter::meanWorkMilliseconds() const
{
    if (recorded == 0) return 0;
    Clock::duration total{0};
    for (std::size_t i = 0; i < recorded; i++) total += works[i];
    return milliseconds(total) / static_cast<double>(recorded);
}

double PaceMeter::worstWorkMilliseconds() const
{
    if (recorded == 0) return 0;
    return milliseconds(*std::max_element(works.begin(), works.begin() + static_cast<long>(recorded)));
}
