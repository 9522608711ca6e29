// PaceMeter.cpp -- a ring of the last frames' start times, work and turns.
#include "PaceMeter.h"

#include <algorithm>

namespace {

double milliseconds(PaceMeter::Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void PaceMeter::recordFrame(Clock::time_point start, Clock::duration work, int turnsPlayed)
{
    starts[next] = start;
    works[next] = work;
    turns[next] = turnsPlayed;
    // The index wraps to 0 after the last slot, so once the ring is full each new frame overwrites
    // the oldest; recorded stops at window.
    next = (next + 1) % window;
    if (recorded < window) recorded++;
}

// Adding window before subtracting keeps the unsigned index from wrapping below zero: with next at
// 0 the newest is (0 + 49) % 50 = 49.
std::size_t PaceMeter::newest() const { return (next + window - 1) % window; }

// Until the ring fills, frames sit in slots 0 to recorded - 1. After that, the slot next will
// overwrite holds the oldest frame.
std::size_t PaceMeter::oldest() const { return recorded < window ? 0 : next; }

double PaceMeter::secondsRemembered() const
{
    if (recorded < 2) return 0;
    return std::chrono::duration<double>(starts[newest()] - starts[oldest()]).count();
}

double PaceMeter::turnsPerSecond() const
{
    const double seconds = secondsRemembered();
    if (seconds <= 0) return 0;
    // The newest frame's turns are played after its start, past the span.
    long long played = 0;
    // Walks in ring order from oldest up to, but not including, newest. Before the ring fills,
    // newest is recorded - 1.
    for (std::size_t k = oldest(); k != newest(); k = (k + 1) % window) played += turns[k];
    return static_cast<double>(played) / seconds;
}

double PaceMeter::framesPerSecond() const
{
    const double seconds = secondsRemembered();
    if (seconds <= 0) return 0;
    // Starts bound recorded - 1 intervals: 50 frames whose starts span 0.98 s give 49 / 0.98 = 50
    // frames per second.
    return static_cast<double>(recorded - 1) / seconds;
}

double PaceMeter::undrawnShare() const
{
    long long played = 0, unseen = 0;
    // Sums do not depend on ring order, so slots 0 to recorded - 1 cover every remembered frame. A
    // frame of 3 turns adds 2 unseen; one of 0 adds none.
    for (std::size_t k = 0; k < recorded; k++) {
        played += turns[k];
        unseen += std::max(turns[k] - 1, 0);
    }
    return played > 0 ? static_cast<double>(unseen) / static_cast<double>(played) : 0;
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
    // Only the filled slots are searched; recorded > 0 keeps the range non-empty.
    return milliseconds(*std::max_element(works.begin(), works.begin() + static_cast<long>(recorded)));
}
