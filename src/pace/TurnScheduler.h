// TurnScheduler.h -- holds the match to one turn every 20 ms of real time,
// whatever each turn's work costs, so that the game clock tells seconds. A
// frame that takes longer than a turn does not slow the match: the turns due
// meanwhile are played before the next frame, unseen.
#ifndef FUSEFIGHT_TURN_SCHEDULER_H
#define FUSEFIGHT_TURN_SCHEDULER_H

#include <chrono>

class TurnScheduler {
public:
    using Clock = std::chrono::steady_clock;

    // What the scheduler needs of time; tests give it a clock of their own.
    class TimeSource {
    public:
        virtual ~TimeSource() = default;
        virtual Clock::time_point now() const = 0;
        virtual void sleepUntil(Clock::time_point moment) = 0;
    };

    // The wall clock and a real sleep.
    class SteadyTime : public TimeSource {
    public:
        Clock::time_point now() const override;
        void sleepUntil(Clock::time_point moment) override;
    };

    // Every duration of the rules is counted in turns of this length.
    static constexpr std::chrono::milliseconds turnLength{20};
    // The most turns played between two frames: a slow frame costs the
    // picture its smoothness, not the match its pace, yet the player still
    // sees the arena at least ten times a second.
    static constexpr int catchUpTurns = 5;
    // Further behind than this (a dragged window, a suspended machine) and
    // the schedule starts again from now rather than racing through turns.
    static constexpr int stallTurns = 5;

    // The first turn starts now.
    explicit TurnScheduler(TimeSource& time);
    virtual ~TurnScheduler() = default;
    TurnScheduler(const TurnScheduler&) = delete;
    TurnScheduler& operator=(const TurnScheduler&) = delete;

    // Whether the next turn's start has come; never while paused.
    bool isTurnDue() const;
    // The turns to play before the next frame: those whose start has come,
    // catchUpTurns at most; none while paused. A schedule more than
    // stallTurns behind starts again from now, with one turn due.
    int turnsDue();
    // Counts turns played: the next one due starts after them.
    void turnsPlayed(int turns);
    // Sleeps until the next turn's start, not at all when it has come;
    // while paused, one turn's length from now.
    void waitForNextTurn();
    // While paused no turn is counted. Resuming starts a new schedule from
    // now.
    void pause();
    void resume();
    bool isPaused() const;

    // Turns counted since the schedule last started.
    long long turnsScheduled() const;
    // How many times a stall made the schedule start again.
    int restarts() const;

private:
    void restartFromNow();
    Clock::time_point startOfTurn(long long turn) const;

    TimeSource& time;
    Clock::time_point origin;
    long long turn = 0;
    bool paused = false;
    int restartCount = 0;
};

#endif
