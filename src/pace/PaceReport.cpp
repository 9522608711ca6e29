// PaceReport.cpp -- percentiles of the frames' work over a whole run.
#include "PaceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void PaceReport::recordFrame(Clock::time_point start, Clock::duration work, int turnsPlayed)
{
    if (workMilliseconds.empty()) first = start;
    last = start;
    workMilliseconds.push_back(std::chrono::duration<double, std::milli>(work).count());
    turns += turnsPlayed;
    lastFrameTurns = turnsPlayed;
    // Of the turns played between two frames only the last is seen.
    if (turnsPlayed > 1) unseenTurns += turnsPlayed - 1;
}

std::size_t PaceReport::frames() const { return workMilliseconds.size(); }

double PaceReport::percentile(std::vector<double> sorted, double share) const
{
    if (sorted.empty()) return 0;
    // Nearest rank: the smallest value with at least that share at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

std::string PaceReport::summary(double cpuSeconds, int restarts) const
{
    std::vector<double> sorted = workMilliseconds;
    std::sort(sorted.begin(), sorted.end());
    const double seconds = std::chrono::duration<double>(last - first).count();
    const double framesPerSecond = seconds > 0 ? static_cast<double>(frames() - 1) / seconds : 0;
    // The last frame's turns are played after its start, past the span.
    const double turnsPerSecond = seconds > 0 ? static_cast<double>(turns - lastFrameTurns) / seconds : 0;
    const double unseen = turns > 0 ? 100.0 * static_cast<double>(unseenTurns) / static_cast<double>(turns) : 0;
    const double wall = seconds > 0 ? seconds : 1;
    char line[352];
    std::snprintf(line, sizeof line,
                  "pace: %lld turns and %zu frames in %.2f s, %.2f turns/s, %.2f frames/s, %.1f %% of turns not "
                  "drawn; frame work ms p50 %.2f p90 %.2f p99 %.2f max %.2f; cpu %.2f s, %.1f %% of one core; "
                  "%d restarts",
                  turns, frames(), seconds, turnsPerSecond, framesPerSecond, unseen, percentile(sorted, 0.5),
                  percentile(sorted, 0.9), percentile(sorted, 0.99), sorted.empty() ? 0.0 : sorted.back(), cpuSeconds,
                  100.0 * cpuSeconds / wall, restarts);
    return line;
}
