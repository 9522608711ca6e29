// NetPlay.cpp -- waiting for the seats, the turns as they arrive, the last
// board and the network's figures.
#include "NetPlay.h"

#include <chrono>
#include <iomanip>
#include <memory>
#include <stdexcept>
#include <thread>

#include "LockstepHost.h"
#include "LockstepPeer.h"
#include "BoardDigest.h"
#include "Match.h"
#include "MatchPlayer.h"
#include "Replay.h"

namespace {

using Clock = std::chrono::steady_clock;

// runNetPlay's exit statuses; 0 means the run went to the end and everything was saved.
constexpr int exitUnsaved = 1;
constexpr int exitCannotOpen = 2;
constexpr int exitEndedEarly = 3;
constexpr int exitOutOfSync = 4;
// How long a host waits at the end for its peers to finish and leave.
constexpr auto lingerForPeers = std::chrono::seconds(5);

// Turns of one heading in the script.
constexpr long long legTurns = 12;
// Turns between two bombs of one seat.
constexpr long long bombEvery = 41;

// Drains the session's notices, so each one is printed once.
void tell(Lockstep& session, std::ostream& err)
{
    for (const std::string& text : session.takeNotices()) err << "fusefight-sim: " << text << "\n";
}

std::unique_ptr<Lockstep> openSession(const NetPlayOptions& o, std::ostream& out, std::ostream& err)
{
    // A peer joins the address; a host listens on its port and prints the port it holds. std::endl
    // flushes the line so it can be read while this process waits for peers.
    if (!o.host) return std::make_unique<LockstepPeer>(o.address, err);
    auto host = std::make_unique<LockstepHost>(o.address.port, o.setup, o.seed, err);
    out << "port " << host->getPort() << std::endl;
    return host;
}

// Until the host starts the match, or the match ends before it began.
void waitForTheStart(Lockstep& session, const NetPlayOptions& o, std::ostream& err)
{
    const Clock::time_point opened = Clock::now();
    // The loop ends on any other state, playing or ended. The cast is valid because openSession
    // made a LockstepHost whenever o.host is set. startAfter counts milliseconds from opening, and
    // startNow is called again on each pass until the state changes.
    while (session.getState() == LockstepState::connecting || session.getState() == LockstepState::waiting) {
        session.service(10);
        tell(session, err);
        if (o.host && o.startAfter > 0 && Clock::now() - opened > std::chrono::milliseconds(o.startAfter)) {
            static_cast<LockstepHost&>(session).startNow();
        }
    }
}

// Gives the others a moment to hear that this seat is done.
void finish(Lockstep& session, bool host)
{
    // A peer leaves at once, while a host services the connection until its peers are gone or five
    // seconds pass.
    const Clock::time_point until = Clock::now() + lingerForPeers;
    if (!host) session.leave();
    while (session.getPeersConnected() > 0 && Clock::now() < until) session.service(10);
}

// A seat whose person left, from the game a computer combatant took it.
struct ComputerSeat {
    int seat = 0;
    long long fromTurn = 0;
    int bombsLaid = 0;
};

// Once a turn is played: the bombs the computer combatants in people's seats
// laid in it.
void countComputerBombs(const Board& board, std::vector<ComputerSeat>& seats)
{
    // Only the latest turn's events are scanned, so each bomb is counted once; the bool adds 0 or
    // 1.
    for (ComputerSeat& s : seats) {
        for (const Event& e : board.getEvents()) {
            s.bombsLaid += e.Getkind() == Event::Kind::bombLaid && e.GetplayerId() == s.seat;
        }
    }
}

// Once a new game is laid out after turn: the people's seats a computer
// combatant took with it.
void noteComputerSeats(const Board& board, long long turn, std::vector<ComputerSeat>& seats)
{
    // A seat already in the list is never added again, so fromTurn keeps the first game in which a
    // computer combatant took it. The new game's first turn is turn + 1.
    for (int seat = 1; seat <= board.getNumberOfPlayers(); seat++) {
        bool known = false;
        for (const ComputerSeat& s : seats) known = known || s.seat == seat;
        if (!known && !board.isSteeredByPerson(seat)) seats.push_back({seat, turn + 1, 0});
    }
}

}  // namespace

Command scriptedCommand(int seat, long long turn)
{
    // turn / legTurns stays fixed for 12 turns, so a seat keeps one heading per leg. Mixing in the
    // seat gives each seat its own path. x is the hash mod 3 minus 1, and y is its next base-3
    // digit, both in -1..1.
    unsigned long long mixed = static_cast<unsigned long long>(turn / legTurns) * 2654435761ull;
    mixed ^= static_cast<unsigned long long>(seat) * 40503ull;
    mixed ^= mixed >> 7;
    Command command;
    command.x = static_cast<int>(mixed % 3) - 1;
    command.y = static_cast<int>(mixed / 3 % 3) - 1;
    // The offset gives each seat its own phase, so seat 1 bombs on turns 34, 75, 116 and so on.
    command.bomb = (turn + seat * 7) % bombEvery == 0;
    return command;
}

int runNetPlay(const NetPlayOptions& o, std::ostream& out, std::ostream& err)
{
    std::unique_ptr<Lockstep> session;
    try {
        session = openSession(o, out, err);
    } catch (const std::runtime_error& e) {
        err << "fusefight-sim: " << e.what() << "\n";
        return exitCannotOpen;
    }
    waitForTheStart(*session, o, err);
    if (session->getState() == LockstepState::ended) {
        err << "fusefight-sim: " << session->getEndMessage() << "\n";
        // A peer that ended before any turn could not join; anything else ended early.
        return session->getTurnsPlayed() == 0 && !o.host ? exitCannotOpen : exitEndedEarly;
    }
    const MatchSetup& setup = session->getSetup();
    Match match(setup, session->getSeed());
    const Board& board = match.board();
    // A positive leaveAfter below turns shortens the run, so 500 turns with leaveAfter 200 stops
    // at 200.
    const long long last = o.leaveAfter > 0 && o.leaveAfter < o.turns ? o.leaveAfter : o.turns;
    const Clock::time_point started = Clock::now();
    Clock::duration waited{};
    std::vector<ComputerSeat> computerSeats;
    {
        // The computer combatants talk on standard output as they think.
        SilencedOutput silence;
        Clock::time_point nextTurn = started;
        while (session->getTurnsPlayed() < last && session->getState() == LockstepState::playing) {
            // The time spent servicing while no turn is ready is counted as waiting.
            if (!session->isTurnReady()) {
                const Clock::time_point waitFrom = Clock::now();
                session->service(1);
                waited += Clock::now() - waitFrom;
                tell(*session, err);
                continue;
            }
            // nextTurn moves on a fixed schedule from the start, so a late turn does not push back
            // later ones; sleep_until returns at once when behind.
            if (o.pace > 0) {
                std::this_thread::sleep_until(nextTurn);
                nextTurn += std::chrono::milliseconds(o.pace);
            }
            const long long turn = session->getTurnsPlayed() + 1;
            // The script is keyed by the seat and by turn plus the input delay, so a given seat
            // and delay always send the same commands.
            const Command local = o.busy ? scriptedCommand(session->getSeat(), turn + session->getInputDelay())
                                         : Command();
            const std::vector<Command> commands = session->takeTurn(local);
            match.playTurn(commands, seatsTakenBy(setup.level, session->getSeatsLeftWithTurn()));
            countComputerBombs(board, computerSeats);
            // The board's digest after each turn goes to the session, whose out-of-sync turn is
            // read below.
            session->turnPlayed(boardDigestNumber(board));
            // The next game is laid out at once, so the following turn already plays in the fresh
            // arena.
            if (match.isGameOver()) {
                match.layOutNextGame();
                noteComputerSeats(board, turn, computerSeats);
            }
            // A wait of 0 services pending traffic without blocking the next turn.
            session->service(0);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const long long played = session->getTurnsPlayed();
    const LockstepState state = session->getState();
    const std::string endMessage = session->getEndMessage();
    const bool outOfSync = session->getOutOfSyncTurn() > 0;
    // Figures of the match itself, before the goodbyes.
    const unsigned long long sent = session->getBytesSent();
    const unsigned long long received = session->getBytesReceived();
    const int roundTrip = session->getRoundTripMilliseconds();
    // An ended session has nobody left to linger for.
    if (state != LockstepState::ended) finish(*session, o.host);
    tell(*session, err);
    out << "seat " << session->getSeat() << " of " << setup.humans << ", input delay " << session->getInputDelay()
        << " turns\n";
    out << "turns " << played << " scores " << scoresText(match.scores()) << " board " << boardDigest(board) << "\n";
    for (const ComputerSeat& s : computerSeats) {
        out << "seat " << s.seat << " played by a computer combatant from turn " << s.fromTurn << ", "
            << s.bombsLaid << " bombs laid\n";
    }
    // A zero duration gives rates of 0 instead of a division by zero; the rates are over wall
    // time, waiting included.
    const double perSecond = seconds > 0 ? 1 / seconds : 0;
    out << std::fixed << std::setprecision(1) << "network: " << static_cast<double>(played) * perSecond << " turns per second, round trip "
        << roundTrip << " ms, waited "
        << (played > 0 ? std::chrono::duration<double, std::milli>(waited).count() / static_cast<double>(played) : 0)
        << " ms per turn, " << static_cast<double>(sent) * perSecond << " bytes sent and "
        << static_cast<double>(received) * perSecond << " received per second\n";
    out.flush();
    if (!session->forgeriesReport().empty()) err << "fusefight-sim: " << session->forgeriesReport() << "\n";
    int status = 0;
    if (state == LockstepState::ended) {
        err << "fusefight-sim: " << endMessage << "\n";
        // A run that reached its last turn is still playing and keeps status 0; an ended one is
        // out of sync (4) or ended early (3).
        status = outOfSync ? exitOutOfSync : exitEndedEarly;
    }
    if (!o.recordPath.empty()) {
        const std::string error = match.recording()->save(o.recordPath);
        if (!error.empty()) {
            err << "fusefight-sim: the match's replay could not be written: " << error << "\n";
            // A failed save only sets its status when nothing worse was already reported.
            if (status == 0) status = exitUnsaved;
        }
    }
    return status;
}
