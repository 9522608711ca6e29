// PaceReport.cpp -- percentiles of the frames' work over a whole run.
#include "PaceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void PaceReport::recordFrame(Clock::time_point start, Clock::duration work)
{
    if (workMilliseconds.empty()) first = start;
    last = start;
    workMilliseconds.push_back(std::chrono::duration<double, std::milli>(work).count());
}

std::size_t PaceReport::frames() const { return workMilliseconds.size(); }

double PaceReport::percentile(std::vector<double> sorted, double share) const
{
    if (sorted.empty()) return 0;
    // Nearest rank: the smallest value with at least that share at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

std::string PaceReport::summary(double cpuSeconds) const
{
    std::vector<double> sorted = workMilliseconds;
    std::sort(sorted.begin(), sorted.end());
    const double seconds = std::chrono::duration<double>(last - first).count();
    const double perSecond = seconds > 0 ? static_cast<double>(frames() - 1) / seconds : 0;
    const double wall = seconds > 0 ? seconds : 1;
    char line[256];
    std::snprintf(line, sizeof line,
                  "pace: %zu frames in %.2f s, %.2f per second; frame work ms p50 %.2f p90 %.2f p99 %.2f max "
                  "%.2f; cpu %.2f s, %.1f %% of one core",
                  frames(), seconds, perSecond, percentile(sorted, 0.5), percentile(sorted, 0.9),
                  percentile(sorted, 0.99), sorted.empty() ? 0.0 : sorted.back(), cpuSeconds,
                  100.0 * cpuSeconds / wall);
    return line;
}
