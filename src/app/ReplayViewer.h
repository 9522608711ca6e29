// ReplayViewer.h -- a recorded match shown in the game window at the pace it
// was played, seen and heard as the match was, with where it stands drawn
// over it. The person watching can pause it, hurry it along fourfold while
// holding the match's fast-forward key, mute it or stop it, with the keys the
// bindings give the game, and go back or forward by ten seconds with Left and
// Right; no other key reaches the match, which is the recording's alone.
#ifndef FUSEFIGHT_REPLAY_VIEWER_H
#define FUSEFIGHT_REPLAY_VIEWER_H

#include <SDL.h>

#include <string>
#include <vector>

#include "Audio.h"
#include "GUI.h"
#include "ReplayPlayer.h"
#include "TurnScheduler.h"

class ReplayViewer {
public:
    ReplayViewer(GUI& gui, ReplayPlayer& player, TurnScheduler& scheduler);
    virtual ~ReplayViewer();

    // From the next frame on the replay's turns are heard on audio, under
    // the tune; the mute key mutes them.
    void playSoundsOn(Audio& audio);

    // Ten seconds of play: how far Left and Right go.
    static constexpr long long seekTurns = 10LL * turnsPerSecond;

    // Escape leaves the replay rather than pausing it, as on a screen opened
    // from a menu; P and the other pause keys still pause.
    void leaveWithEscape();

    // Shows frames until the replay is over (true) or the person stops it
    // first (false).
    bool play();
    // Keeps the last frame on screen until the person closes the window.
    void holdUntilClosed();

    // One pass, as the match loop has it: the frame of the last turn, the
    // person's keys, then the turns due by the clock (none while paused),
    // played unseen, then the wait for the next turn's start. Paused or
    // over, the frame is drawn again only when something changed, and the
    // wait is for the person's next key.
    void showFrame();
    // What a key or the window asks of the viewer; everything else is ignored.
    void handleEvent(const SDL_Event& event);

    bool isPaused() const;
    // True while the fast-forward key is held: four turns a frame.
    bool isFastForward() const;
    bool isStopRequested() const;
    // True once Escape has left a replay opened from a menu, for the menu
    // to open again; Q and closing the window stop the viewer otherwise.
    bool isLeaving() const;
    // Where the replay stands, as the frames show it.
    ReplayProgress progress() const;
    // Once the replay is over, the match's standings drawn over its last
    // arena: their title, then a row a seat; before, nothing.
    std::vector<std::string> endStandings() const;

    // Goes back (turns < 0) or forward by turns, within the recording: the
    // turns skipped are played unseen and unheard, as fast as they go, and
    // checked as ever (ReplayPlayer::seek).
    void seekBy(long long turns);

private:
    void drainEvents();
    void readKeyDown(const SDL_KeyboardEvent& key);
    void togglePause();
    // One recorded turn, seen and heard as in the match.
    void playTurn();
    // The turns due by the clock, each one turn or, fast-forwarding, four.
    void playTurnsDue();
    // Nothing plays: paused, over or stopped.
    bool isStandingStill() const;
    std::string title() const;

    GUI& gui;
    ReplayPlayer& player;
    TurnScheduler& scheduler;
    Audio* sound = nullptr;
    bool fastForwardHeld = false;
    bool stopRequested = false;
    bool escapeLeaves = false;
    bool leaving = false;
    std::string shownTitle;
    // Something the frame shows changed since the last one was drawn.
    bool frameDue = true;
};

#endif
