// PaceMeter.h -- what the pace readout shows: turns and frames per second,
// the share of turns played without a frame of their own, and the time a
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

    // One frame began at start, and its work (drawing, input and the turns
    // played after it) took work; the sleep after it is not part of it.
    // turns is how many turns it played.
    void recordFrame(Clock::time_point start, Clock::duration work, int turns);
    // Turns played per second over the remembered frames; 0 before two.
    double turnsPerSecond() const;
    // Frames begun per second over the remembered frames; 0 before two.
    double framesPerSecond() const;
    // The share of the remembered frames' turns that no frame showed: of
    // the turns played between two frames, only the last is seen.
    double undrawnShare() const;
    // Mean work of the remembered frames, in milliseconds.
    double meanWorkMilliseconds() const;
    // The slowest remembered frame's work, in milliseconds.
    double worstWorkMilliseconds() const;

private:
    // Seconds from the oldest remembered frame's start to the newest's.
    double secondsRemembered() const;
    std::size_t newest() const;
    std::size_t oldest() const;

    std::array<Clock::time_point, window> starts{};
    std::array<Clock::duration, window> works{};
    std::array<int, window> turns{};
    std::size_t recorded = 0;
    std::size_t next = 0;
};

#endif
