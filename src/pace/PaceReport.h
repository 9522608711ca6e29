// PaceReport.h -- the whole run's pace, told once at the end: turns and
// frames per second, the share of turns no frame showed, the spread of a
// frame's work and the processor time the game took.
#ifndef FUSEFIGHT_PACE_REPORT_H
#define FUSEFIGHT_PACE_REPORT_H

#include <chrono>
#include <string>
#include <vector>

class PaceReport {
public:
    using Clock = std::chrono::steady_clock;

    PaceReport() = default;
    virtual ~PaceReport() = default;

    // One frame began at start; its work, and the turns played after it,
    // took work.
    void recordFrame(Clock::time_point start, Clock::duration work, int turns);
    // Frames seen so far.
    std::size_t frames() const;
    // One line: turns and frames, seconds, turns and frames per second, the
    // share of turns not drawn, the work's median, 90th and 99th percentiles
    // and maximum in milliseconds, the processor time given as seconds and
    // as a share of one core, and how often a stall (the game kept from the
    // processor for more than five turns) made the schedule start again.
    std::string summary(double cpuSeconds, int restarts) const;

private:
    double percentile(std::vector<double> sorted, double share) const;

    Clock::time_point first{};
    Clock::time_point last{};
    std::vector<double> workMilliseconds;
    long long turns = 0;
    long long unseenTurns = 0;
    int lastFrameTurns = 0;
};

#endif
