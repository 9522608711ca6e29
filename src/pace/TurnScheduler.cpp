// TurnScheduler.cpp -- deadlines measured from the start of the schedule.
#include "TurnScheduler.h"

#include <algorithm>
#include <thread>

TurnScheduler::Clock::time_point TurnScheduler::SteadyTime::now() const { return Clock::now(); }

void TurnScheduler::SteadyTime::sleepUntil(Clock::time_point moment) { std::this_thread::sleep_until(moment); }

TurnScheduler::TurnScheduler(TimeSource& timeSource) : time(timeSource), origin(timeSource.now()) {}

bool TurnScheduler::isTurnDue() const { return !paused && time.now() >= startOfTurn(turn); }

int TurnScheduler::turnsDue()
{
    if (paused) return 0;
    // How far now is past the start of the next uncounted turn; negative means it has not come
    // yet.
    const Clock::duration late = time.now() - startOfTurn(turn);
    if (late < Clock::duration::zero()) return 0;
    // Beyond 5 × 20 ms = 100 ms late, the schedule restarts and the stall is counted.
    if (late > stallTurns * turnLength) {
        restartCount++;
        restartFromNow();
        return 1;
    }
    // The turn whose start has come, and every later one whose start has.
    const long long due = 1 + late / turnLength;
    return static_cast<int>(std::min<long long>(due, catchUpTurns));
}

void TurnScheduler::turnsPlayed(int turns)
{
    if (!paused && turns > 0) turn += turns;
}

void TurnScheduler::waitForNextTurn()
{
    if (paused) {
        // While paused there is no schedule to wait on, so a plain turn's length keeps the
        // caller's loop paced.
        time.sleepUntil(time.now() + turnLength);
        return;
    }
    const Clock::time_point due = startOfTurn(turn);
    if (time.now() < due) time.sleepUntil(due);
}

void TurnScheduler::pause() { paused = true; }

void TurnScheduler::resume()
{
    if (!paused) return;
    paused = false;
    // Without a new origin, the time spent paused would count as lateness and set off the stall
    // restart.
    restartFromNow();
}

bool TurnScheduler::isPaused() const { return paused; }

long long TurnScheduler::turnsScheduled() const { return turn; }

int TurnScheduler::restarts() const { return restartCount; }

void TurnScheduler::restartFromNow()
{
    origin = time.now();
    // turn counts from the new origin, so startOfTurn(0) is now.
    turn = 0;
}

TurnScheduler::Clock::time_point TurnScheduler::startOfTurn(long long n) const { return origin + n * turnLength; }
