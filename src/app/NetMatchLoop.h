// NetMatchLoop.h -- a match across machines in the window: the waiting for
// people (a hosted match shows where to join and who has), then passes of a
// frame each and the turns due by the clock whose commands, every machine's,
// have arrived.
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
#include "TurnScheduler.h"

class NetMatchLoop {
public:
    // host is the session when this machine hosts (Enter may start it), else
    // null; where names the match for the waiting screen.
    NetMatchLoop(GUI& gui, Lockstep& session, LockstepHost* host, std::string where);

    // One pass: the waiting screen, or a frame and, when its commands have
    // all arrived, the next turn.
    void playPass();
    // Waits for the next pass: while the match is played, until the next
    // turn's start; otherwise until the window has an event, or the network
    // must be looked after again.
    void awaitPass(TurnScheduler& scheduler);
    // One pass at scheduler's pace: the frame, when something changed, then
    // the turns due by the clock, unseen, as long as their commands have
    // arrived: a match held up by the network makes its turns up afterwards.
    // Returns the turns of the clock played.
    int playPacedPass(TurnScheduler& scheduler);
    // The match is played by the clock: begun, and not ended.
    bool isRunningByTheClock() const;
    // The window was closed. A match that ended otherwise (getEndMessage
    // says why) shows why until then.
    bool isOver() const;
    // Why the match ended other than by closing the window; empty otherwise.
    const std::string& getEndMessage() const;
    bool isPlaying() const;
    // The count-down before the first turn runs: no turn is played.
    bool isCountingDown() const;
    // A finished game's result is on the screen: no turn is played.
    bool isShowingResult() const;
    // What the player chose on the menus that left this match (another
    // match, the main menu), once the match is over.
    std::optional<MenuChoice> takeLeavingChoice();
    // Once the match has begun: its recording so far.
    const std::optional<MatchRecorder>& recording() const;
    const std::vector<int>& scores() const;
    void playSoundsOn(Audio& audio);

    // The longest a screen waiting for the network sleeps: its messages are
    // answered and the waits for them timed at least this often.
    static constexpr std::chrono::milliseconds networkWait{15};

private:
    // The network looked after, and the screen of where the match stands.
    void showFrame();
    void showLines(const std::vector<std::string>& lines);
    void showPlayingFrame();
    // Up to turns turns of the clock, stopping at one whose commands have
    // not all arrived; the waiting screen's events while it shows.
    int playTicks(int turns);
    // One turn of the clock; false when its commands have not all arrived.
    bool playTick();
    void beginMatch();
    void playTurn(const Command& local);
    void resultTick();
    // A choice on the menus leaves the match, as it cannot stand still
    // here; all but keeping its replay, which the menu or the result says.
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
    // The lines on the screen, while it shows lines.
    std::vector<std::string> linesShown;
    // A turn of the clock was played since the last frame.
    bool frameDue = true;
    // The last pass stopped at a turn whose commands had not all arrived.
    bool heldByNetwork = false;
    // Turns of the clock left of a finished game's result, the next game
    // laid out after, and of the count-down.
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
