// NetMatchLoop.cpp -- waiting for people, then the turns as every machine's
// commands arrive, scored and recorded as a match on one machine is.
#include "NetMatchLoop.h"

#include <ifaddrs.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "ArenaFeedback.h"
#include "BoardDigest.h"
#include "MatchLoop.h"

NetMatchLoop::NetMatchLoop(GUI& window, Lockstep& lockstep, LockstepHost* hosting, std::string place)
    : gui(window), session(lockstep), host(hosting), where(std::move(place))
{
    gui.setTitle(host != nullptr ? "Fusefight - hosting on " + where : "Fusefight - joining " + where);
    if (host != nullptr) addresses = localAddresses();
}

void NetMatchLoop::playPass()
{
    showFrame();
    playTicks(1);
}

void NetMatchLoop::awaitPass(TurnScheduler& scheduler)
{
    if (!isRunningByTheClock()) {
        // The clock starts with the match; a screen that shows what it
        // should waits for the player or the network.
        scheduler.pause();
        if (gui.isStillFrameCurrent()) gui.waitForEvent(networkWait);
        return;
    }
    scheduler.resume();
    if (heldByNetwork && scheduler.isTurnDue()) {
        // Back as soon as something arrives: the turns due wait for it.
        session.service(static_cast<int>(networkWait.count()));
        return;
    }
    scheduler.waitForNextTurn();
}

int NetMatchLoop::playPacedPass(TurnScheduler& scheduler)
{
    showFrame();
    const int played = playTicks(isRunningByTheClock() ? scheduler.turnsDue() : 0);
    scheduler.turnsPlayed(played);
    return played;
}

bool NetMatchLoop::isRunningByTheClock() const
{
    return match.has_value() && session.getState() != LockstepState::ended;
}

void NetMatchLoop::showFrame()
{
    session.service(0);
    tellNotices();
    if (session.getState() == LockstepState::ended) {
        // Said on the screen until the window is closed: a match that ends
        // by itself must not look like a crash.
        if (endMessage.empty()) {
            endMessage = session.getEndMessage();
            gui.setTitle("Fusefight - " + endMessage);
        }
        showLines({"The match is over: " + endMessage + ".", "", "Escape leaves."});
        return;
    }
    if (session.getState() == LockstepState::playing) {
        if (!match) beginMatch();
        showPlayingFrame();
    } else {
        showLines(waitingLines());
    }
}

void NetMatchLoop::showLines(const std::vector<std::string>& lines)
{
    if (lines == linesShown && gui.isStillFrameCurrent()) return;
    gui.displayLines(lines);
    linesShown = lines;
}

int NetMatchLoop::playTicks(int turns)
{
    if (!isRunningByTheClock()) {
        const bool startAsked = gui.lobbyInput();
        if (startAsked && host != nullptr && session.getState() != LockstepState::ended) host->startNow();
        over = gui.isCloseRequested();
        readMenuChoice();
        return 0;
    }
    int played = 0;
    heldByNetwork = false;
    while (played < turns && !over) {
        if (!playTick()) {
            heldByNetwork = true;
            break;
        }
        played++;
    }
    if (played > 0) frameDue = true;
    return played;
}

bool NetMatchLoop::isOver() const { return over; }
const std::string& NetMatchLoop::getEndMessage() const { return endMessage; }
bool NetMatchLoop::isPlaying() const { return match.has_value(); }
bool NetMatchLoop::isCountingDown() const { return countdownPassesLeft > 0; }
bool NetMatchLoop::isShowingResult() const { return resultPassesLeft > 0; }
const std::optional<MatchRecorder>& NetMatchLoop::recording() const
{
    static const std::optional<MatchRecorder> notBegun;
    return match ? match->recording() : notBegun;
}

const std::vector<int>& NetMatchLoop::scores() const
{
    static const std::vector<int> noScores;
    return match ? match->scores() : noScores;
}

void NetMatchLoop::playSoundsOn(Audio& audio) { sound = &audio; }

void NetMatchLoop::readMenuChoice()
{
    std::optional<MenuChoice> made = gui.takeMenuChoice();
    if (!made) return;
    if (made->kind == MenuChoice::Kind::keep) {
        // Every machine records the match: this one keeps its own copy, and
        // the match plays on meanwhile.
        if (match) gui.keepReplay(*match->recording());
        return;
    }
    leaving = std::move(made);
    over = true;
}

std::optional<MenuChoice> NetMatchLoop::takeLeavingChoice()
{
    std::optional<MenuChoice> made = std::move(leaving);
    leaving.reset();
    return made;
}

std::vector<std::string> NetMatchLoop::waitingLines() const
{
    if (host == nullptr) {
        if (session.getState() == LockstepState::connecting) return {"Joining the match at " + where + " ..."};
        return {"Seat " + std::to_string(session.getSeat()) + " is yours.", "",
                "Waiting for the host to start the match."};
    }
    std::vector<std::string> lines{"Hosting a match on UDP port " + where, ""};
    if (addresses.empty()) {
        lines.push_back("This machine has no network address.");
    } else {
        lines.push_back("Friends join with:");
        for (const std::string& a : addresses) lines.push_back("fusefight --join " + a + ":" + where);
    }
    lines.push_back("");
    for (int s = 1; s <= host->getWanted().humans; s++) {
        const bool taken = (session.getTakenSeats() & (1u << (s - 1))) != 0;
        if (s == 1) {
            lines.push_back("Seat 1: you");
        } else if (taken) {
            lines.push_back("Seat " + std::to_string(s) + ": joined");
        } else {
            lines.push_back("Seat " + std::to_string(s) + ": free");
        }
    }
    lines.push_back("");
    lines.push_back("Enter starts now: computer combatants take the free seats.");
    lines.push_back("Escape leaves the match.");
    return lines;
}

void NetMatchLoop::beginMatch()
{
    const MatchSetup& setup = session.getSetup();
    match.emplace(setup, session.getSeed());
    gui.clearScores();
    gui.setMatch(setup);
    gui.startGame();
    countdownPassesLeft = MatchLoop::countdownFrom * MatchLoop::passesPerCount;
    gui.setTitle("Fusefight - seat " + std::to_string(session.getSeat()) + " of " + std::to_string(setup.humans) +
                 (host != nullptr ? ", hosting on " + where : ", at " + where));
    if (sound != nullptr) sound->startTune();
}

void NetMatchLoop::showPlayingFrame()
{
    if (scoresDue) {
        for (unsigned int i = 0; i < match->scores().size(); i++) gui.readScores(i, match->scores()[i]);
        scoresDue = false;
    }
    gui.setNetReadout(session.getInputDelay(), session.getRoundTripMilliseconds(), session.getForgeriesIgnored());
    // A result, or the pause screen over an arena waiting for the others'
    // commands, stands still until a turn or a key changes it.
    if (resultPassesLeft > 0 || gui.isPaused()) {
        if (gui.isStillFrameCurrent()) return;
        if (resultPassesLeft > 0) {
            gui.displayGame(match->board());
        } else {
            gui.displayPause(match->board());
        }
        frameDue = false;
        return;
    }
    // Waiting for the others' commands, the arena has nothing new to show.
    if (!frameDue) return;
    frameDue = false;
    if (countdownPassesLeft > 0) {
        gui.displayCountdown(match->board(),
                             (countdownPassesLeft + MatchLoop::passesPerCount - 1) / MatchLoop::passesPerCount);
    } else {
        gui.displayGame(match->board());
    }
}

// The match cannot stand still for one machine: while this one is paused its
// combatant stands, and the others play on. Keys are kept while the turn's
// commands are awaited, not used: they steer the turn that comes next.
bool NetMatchLoop::playTick()
{
    if (resultPassesLeft > 0) {
        resultTick();
        return true;
    }
    const bool paused = gui.isPaused();
    if (paused || countdownPassesLeft > 0 || !session.isTurnReady()) {
        gui.pauseInput();
        over = gui.isCloseRequested();
        if (paused) readMenuChoice();
        // The count-down's turns run by the clock alone, paused or not.
        if (countdownPassesLeft > 0) {
            countdownPassesLeft--;
            return true;
        }
        if (!session.isTurnReady()) return false;
        playTurn(Command());
        return true;
    }
    const Command local = gui.seatInput();
    over = gui.isCloseRequested();
    playTurn(local);
    return true;
}

void NetMatchLoop::playTurn(const Command& local)
{
    const std::vector<Command> commands = session.takeTurn(local);
    const int survivor =
        match->playTurn(commands, seatsTakenBy(session.getSetup().level, session.getSeatsLeftWithTurn()));
    gui.readTurn(match->board().getEvents());
    // Taken before a game this turn ended makes way for a new arena.
    session.turnPlayed(boardDigestNumber(match->board()));
    if (sound != nullptr) {
        sound->setMuted(gui.isMuted());
        sound->playTurn(match->board().getEvents());
    }
    if (survivor != 0) {
        gui.showResult(ArenaFeedback::resultText(std::max(survivor, 0), MatchScores::winnerPoints));
        resultPassesLeft = ArenaFeedback::resultPasses;
        scoresDue = true;
    }
}

// Every machine shows the result for the same turns of the clock and plays
// no turn meanwhile; nobody can cut it short, or the others would wait for
// them at the start of every game. The turns were all decided before it, so
// a machine that played through it (the headless seat) plays the same match,
// only sooner. Keys held on steer from the next game's first turn.
void NetMatchLoop::resultTick()
{
    gui.pauseInput();
    over = gui.isCloseRequested();
    readMenuChoice();
    if (--resultPassesLeft > 0) return;
    match->layOutNextGame();
    gui.startGame();
}

void NetMatchLoop::tellNotices()
{
    for (const std::string& text : session.takeNotices()) std::cerr << "fusefight: " << text << "\n";
}

std::vector<std::string> localAddresses()
{
    std::vector<std::string> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return found;
    for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
        const in_addr ip = reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr;
        if ((ntohl(ip.s_addr) >> 24) == 127) continue;
        char text[INET_ADDRSTRLEN] = "";
        if (inet_ntop(AF_INET, &ip, text, sizeof text) != nullptr) found.emplace_back(text);
    }
    freeifaddrs(list);
    return found;
}
