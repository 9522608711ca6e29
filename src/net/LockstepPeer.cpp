// LockstepPeer.cpp -- joining, the host's messages checked, and leaving.
#include "LockstepPeer.h"

#include <utility>

#include "EnetTransport.h"

LockstepPeer::LockstepPeer(const NetAddress& address, std::ostream& errors)
    : LockstepPeer(connectOverEnet(silenceLimitMilliseconds), steadyNetClock(), address, errors)
{
}

LockstepPeer::LockstepPeer(std::unique_ptr<NetTransport> transport, const NetClock& clock, const NetAddress& address,
                           std::ostream& errors)
    : Lockstep(std::move(transport), clock, errors),
      hostName(address.host + ":" + std::to_string(address.port)),
      since(now())
{
    // The state must be connecting before the connect call, so that handleTime counts the connect
    // limit from since, which the initialiser list has just set to now.
    state = LockstepState::connecting;
    // Only this link is ever read: every handler below returns at once for any other link, and
    // handleGarbage faults only on this one.
    server = network().connect(address);
}

LockstepPeer::~LockstepPeer() { leave(); }

int LockstepPeer::getSeatsWanted() const { return seatsWanted; }

void LockstepPeer::handleConnect(NetLink link)
{
    if (link != server) return;
    // The hello goes out as soon as the link is up, and flush sends it now; the host is expected
    // to answer with a welcome, which moves this seat from connecting to waiting.
    send(server, NetMessage::hello());
    flush();
}

void LockstepPeer::handleMessage(NetLink link, const NetMessage& message)
{
    if (link != server) return;
    switch (message.kind) {
    case NetMessageKind::welcome:
        if (state != LockstepState::connecting) return fault("a second welcome");
        seat = message.seat;
        seatsWanted = message.humans;
        // The secret from the welcome is handed to sealLink for the server link, and the seat
        // number is kept for every command this machine sends.
        sealLink(server, message.secret);
        state = LockstepState::waiting;
        notice("you have seat " + std::to_string(seat) + " of " + std::to_string(seatsWanted));
        return;
    case NetMessageKind::seats:
        // A seats message is only taken while waiting; takenSeats is a bit mask that the decoder
        // has already checked against 1 << seatCount.
        if (state != LockstepState::waiting) return fault("the seats after the match began");
        takenSeats = message.takenSeats;
        return;
    case NetMessageKind::start:
        // A start that arrives while still connecting, before any welcome, fails here too, because
        // the only accepted state is waiting.
        if (state != LockstepState::waiting) return fault("a second start");
        return startMatch(message);
    case NetMessageKind::turn: return takeTurnMessage(message);
    case NetMessageKind::seatLeft:
        return takeSeatLeft(message);
    case NetMessageKind::outOfSync:
        // partedAlone picks the wording: when it is true, only this machine's board differed from
        // the host's.
        log << "fusefight: the host found " << (message.partedAlone ? "this machine's board" : "the boards")
            << " differ at turn " << message.turnNumber << "\n";
        endOutOfSync(message.turnNumber, message.partedAlone);
        return;
    case NetMessageKind::ping:
        // After the welcome, pings are answered in every state by echoing the stamp unchanged, and
        // flush sends the pong at once so that it is not held until a later flush.
        if (state == LockstepState::connecting) return fault("a ping before its welcome");
        send(server, NetMessage::pong(message.stamp));
        flush();
        return;
    case NetMessageKind::bye:
        // Only hostEnded reads as a plain end; every other reason is shown as a refusal, with its
        // text.
        endMatch(message.reason == ByeReason::hostEnded ? "the host ended the match"
                                                        : "the host refused: " + byeReasonText(message.reason));
        return;
    // Hello, command, digest and pong messages arrive here, because only a joining peer sends
    // them.
    default: return fault("a message that only a joining peer sends");
    }
}

void LockstepPeer::handleGarbage(NetLink link, const std::string& error)
{
    if (link == server) fault("no valid message (" + error + ")");
}

void LockstepPeer::handleDisconnect(NetLink link)
{
    if (link != server) return;
    // The wording depends on whether a welcome ever came: while still connecting, the host was
    // never reached.
    endMatch(state == LockstepState::connecting ? "could not reach a match at " + hostName
                                                : "the connection to the host was lost");
}

void LockstepPeer::handleTime(TimePoint time)
{
    // For example, a host that is still silent 10001 ms after construction ends the match, since
    // that is more than connectLimitMilliseconds.
    if (state == LockstepState::connecting && time - since > std::chrono::milliseconds(connectLimitMilliseconds)) {
        endMatch("no match answered at " + hostName);
    } else if (state == LockstepState::playing && !isTurnReady() &&
               time - lastTurn > std::chrono::milliseconds(turnLimitMilliseconds)) {
        // A host that keeps the connection up but relays nothing would
        // otherwise hold this seat frozen for good.
        giveUp("the host stopped sending turns");
    }
}

void LockstepPeer::sendLocalCommand(std::uint32_t turn, const Command& command)
{
    // Sending this seat's own command also restarts the turn clock, so the limit in handleTime
    // counts from the later of this seat's last command and the host's last turn.
    lastTurn = now();
    send(server, NetMessage::command(turn, seat, command));
}

void LockstepPeer::shareDigest(std::uint32_t turn, std::uint64_t digest)
{
    send(server, NetMessage::digest(turn, digest));
}

void LockstepPeer::sayGoodbye()
{
    send(server, NetMessage::bye(ByeReason::quit));
    network().closeLater(server);
}

void LockstepPeer::startMatch(const NetMessage& message)
{
    MatchSetup match;
    match.humans = message.humans;
    match.ais = message.ais;
    // The decoder has already checked the level with isKnownLevel, so this lookup finds it.
    findComputerLevel(message.level, match.level);
    startPlaying(match, message.seed, message.seat, message.inputDelay);
    // lastTurn starts at the start message, so that a host that never relays a first turn is still
    // given up on.
    lastTurn = now();
}

// The host relays turns in order, each only once this seat's command for it
// has arrived: one that skips a turn, runs ahead of this seat's commands or
// holds another number of seats is no host's.
void LockstepPeer::takeTurnMessage(const NetMessage& message)
{
    if (state != LockstepState::playing) return fault("a turn before the match began");
    const long long expected = getTurnsHeld() + 1;
    // Turns must arrive exactly one after those already held: with 4 held, only turn 5 is taken,
    // and a repeat or a gap is a fault.
    if (message.turnNumber != expected) {
        return fault("turn " + std::to_string(message.turnNumber) + " where turn " + std::to_string(expected) +
                     " was due");
    }
    // For example, with 3 turns played and an input delay of 2, turns up to 5 are allowed; turn 6
    // would need a command this seat has not sent yet.
    if (message.turnNumber > getTurnsPlayed() + getInputDelay()) return fault("a turn this seat has not commanded");
    // A turn carries one command per seat of people, so its count must equal the humans of the
    // match that was started.
    if (static_cast<int>(message.commands.size()) != getSetup().humans) return fault("a turn for another match");
    holdTurn(message.commands);
    lastTurn = now();
}

// A seat leaves with the next turn the host relays, once: the host sends it
// between the turns, in their order.
void LockstepPeer::takeSeatLeft(const NetMessage& message)
{
    // A seat may leave only if it is another seat, within the seats of people, has not already
    // left, and leaves at the very next turn to be held.
    if (state != LockstepState::playing || message.seat == seat || message.seat > getSetup().humans ||
        hasLeft(message.seat) || message.turnNumber != getTurnsHeld() + 1) {
        return fault("a seat leaving out of turn");
    }
    markSeatLeft(message.seat);
    notice(seatLeftNotice(message.seat));
}

void LockstepPeer::fault(const std::string& why)
{
    log << "fusefight: left the match at " << hostName << ": the host sent " << why << "\n";
    // The bye names a protocol fault, and flush sends it before endMatch, so the host learns why
    // this seat went.
    send(server, NetMessage::bye(ByeReason::protocolFault));
    network().closeLater(server);
    flush();
    endMatch("the host sent " + why);
}

void LockstepPeer::giveUp(const std::string& why)
{
    log << "fusefight: left the match at " << hostName << ": " << why << "\n";
    // This is the same as fault, but the host is told the reason silent.
    send(server, NetMessage::bye(ByeReason::silent));
    network().closeLater(server);
    flush();
    endMatch(why);
}
