// PaceMeter.h -- what the pace readout shows: turns per second and the time a
// frame's work takes, over the last second or so of play.
#ifndef FUSEFIGHT_PACE_METER_H
#define FUSEFIGHT_PACE_METER_H

#include <array>
#include <chrono>
#include <cstddef>

class PaceMeter {
public:
    using Clock = std::chrono::steady_clock;

    // Frames remembered: one second at the designed pace.
    static constexpr std::size_t window = 50;

    PaceMeter() = default;
    virtual ~PaceMeter() = default;

    // One frame began at start and its work (drawing, input, the turn) took
    // work; the sleep after it is not part of it.
    void recordFrame(Clock::time_point start, Clock::duration work);
    // Frames begun per second over the remembered frames; 0 before two.
    double framesPerSecond() const;
    // Mean work of the remembered frames, in milliseconds.
    double meanWorkMilliseconds() const;
    // The slowest remembered frame's work, in milliseconds.
    double worstWorkMilliseconds() const;

private:
    std::array<Clock::time_point, window> starts{};
    std::array<Clock::duration, window> works{};
    std::size_t recorded = 0;
    std::size_t next = 0;
};

#endif
