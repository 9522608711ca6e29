// NetMatchLoop.h -- a match across machines in the window: the waiting for
// people (a hosted match shows where to join and who has), then one pass a
// frame that plays a turn once every machine's command for it has arrived.
// The rules see only the commands the lockstep hands out, so every machine
// plays the very same match.
#ifndef FUSEFIGHT_NET_MATCH_LOOP_H
#define FUSEFIGHT_NET_MATCH_LOOP_H

#include <optional>
#include <string>
#include <vector>

#include "Audio.h"
#include "Board.h"
#include "GUI.h"
#include "Lockstep.h"
#include "LockstepHost.h"
#include "Match.h"
#include "MatchRecorder.h"

class NetMatchLoop {
public:
    // host is the session when this machine hosts (Enter may start it), else
    // null; where names the match for the waiting screen.
    NetMatchLoop(GUI& gui, Lockstep& session, LockstepHost* host, std::string where);

    // One pass: the waiting screen, or a frame and, when its commands have
    // all arrived, the next turn.
    void playPass();
    // The window was closed. A match that ended otherwise (getEndMessage
    // says why) shows why until then.
    bool isOver() const;
    // Why the match ended other than by closing the window; empty otherwise.
    const std::string& getEndMessage() const;
    bool isPlaying() const;
    // A finished game's result is on the screen: no turn is played.
    bool isShowingResult() const;
    // What the player chose on the menus that left this match (another
    // match, the main menu), once the match is over.
    std::optional<MenuChoice> takeLeavingChoice();
    // Once the match has begun: its recording so far.
    const std::optional<MatchRecorder>& recording() const;
    const std::vector<int>& scores() const;
    void playSoundsOn(Audio& audio);

private:
    void waitingPass();
    void playingPass();
    void beginMatch();
    void playTurn(const Command& local);
    void resultPass();
    // The count-down before the first turn: every machine shows it alike,
    // and none plays a turn until its own is over.
    void countdownPass();
    // A choice on the menus leaves the match: it cannot stand still here.
    void readMenuChoice();
    void tellNotices();
    std::vector<std::string> waitingLines() const;

    GUI& gui;
    Lockstep& session;
    LockstepHost* host;
    std::string where;
    // Where people can find a hosted match.
    std::vector<std::string> addresses;
    std::optional<Match> match;
    Audio* sound = nullptr;
    bool scoresDue = true;
    // Passes left of a finished game's result, the next game laid out after.
    int resultPassesLeft = 0;
    int countdownPassesLeft = 0;
    bool over = false;
    std::optional<MenuChoice> leaving;
    std::string endMessage;
};

// This machine's IPv4 addresses other than the loopback one, for the people
// who are to join; empty when it has none.
std::vector<std::string> localAddresses();

#endif
