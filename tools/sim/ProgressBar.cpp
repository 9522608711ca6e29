// ProgressBar.cpp -- drawing the bar in place with carriage returns.
#include "ProgressBar.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr int barWidth = 40;
// Quick runs finish before anyone looks; the bar appears after this.
constexpr std::chrono::milliseconds showAfter(1000);
// Redrawing more often than this only costs time.
constexpr std::chrono::milliseconds redrawEvery(100);

}  // namespace

ProgressBar::ProgressBar(int totalGames, bool wanted)
    : total(totalGames), enabled(wanted && isatty(fileno(stderr))), start(Clock::now()), lastDraw(start)
{
}

ProgressBar::~ProgressBar() { hide(); }

void ProgressBar::update(int done)
{
    if (!enabled) return;
    const Clock::time_point now = Clock::now();
    if (!hidden && (now - start < showAfter || now - lastDraw < redrawEvery)) return;
    hidden = false;
    lastDraw = now;
    shown = true;
    draw(done);
}

void ProgressBar::hide()
{
    if (!shown) return;
    std::fprintf(stderr, "\r%*s\r", barWidth + 32, "");
    std::fflush(stderr);
    shown = false;
    hidden = true;
}

void ProgressBar::draw(int done) const
{
    const int filled = static_cast<int>(static_cast<long long>(barWidth) * done / total);
    char bar[barWidth + 1];
    for (int i = 0; i < barWidth; i++) bar[i] = i < filled ? '#' : '.';
    bar[barWidth] = '\0';
    std::fprintf(stderr, "\r[%s] %d/%d games", bar, done, total);
    std::fflush(stderr);
}
