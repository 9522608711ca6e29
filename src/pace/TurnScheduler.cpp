// TurnScheduler.cpp -- deadlines measured from the start of the schedule.
#include "TurnScheduler.h"

#include <thread>

TurnScheduler::Clock::time_point TurnScheduler::SteadyTime::now() const { return Clock::now(); }

void TurnScheduler::SteadyTime::sleepUntil(Clock::time_point moment) { std::this_thread::sleep_until(moment); }

TurnScheduler::TurnScheduler(TimeSource& timeSource) : time(timeSource), origin(timeSource.now()) {}

void TurnScheduler::waitForNextTurn()
{
#ifdef FUSEFIGHT_FIXED_SLEEP_PACING
    // Only in the pace benchmark's comparison build: a plain 20 ms pause after
    // each turn's work, as the game first paced itself.
    if (!paused) turn++;
    time.sleepUntil(time.now() + turnLength);
#else
    if (paused) {
        // The pause screen is redrawn at the usual pace, from now.
        time.sleepUntil(time.now() + turnLength);
        return;
    }
    turn++;
    const Clock::time_point due = startOfTurn(turn);
    const Clock::time_point now = time.now();
    if (now < due) {
        time.sleepUntil(due);
    } else if (now - due > stallTurns * turnLength) {
        restartCount++;
        restartFromNow();
    }
    // A turn a little late starts at once: the next pause is shorter.
#endif
}

void TurnScheduler::pause() { paused = true; }

void TurnScheduler::resume()
{
    if (!paused) return;
    paused = false;
    restartFromNow();
}

bool TurnScheduler::isPaused() const { return paused; }

long long TurnScheduler::turnsScheduled() const { return turn; }

int TurnScheduler::restarts() const { return restartCount; }

void TurnScheduler::restartFromNow()
{
    origin = time.now();
    turn = 0;
}

TurnScheduler::Clock::time_point TurnScheduler::startOfTurn(long long n) const { return origin + n * turnLength; }
