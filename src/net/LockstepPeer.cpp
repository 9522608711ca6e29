// LockstepPeer.cpp -- joining, the host's messages checked, and leaving.
#include "LockstepPeer.h"

#include <enet/enet.h>

#include <stdexcept>

namespace {

_ENetHost* openClient()
{
    if (enet_initialize() != 0) throw std::runtime_error("the network library could not be started");
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (host == nullptr) throw std::runtime_error("cannot open a network connection");
    // The host never sends more than a few dozen bytes at once.
    host->maximumPacketSize = 256;
    host->maximumWaitingData = 64 * 1024;
    return host;
}

}  // namespace

LockstepPeer::LockstepPeer(const NetAddress& address, std::ostream& errors)
    : Lockstep(openClient(), errors),
      hostName(address.host + ":" + std::to_string(address.port)),
      since(Clock::now())
{
    state = LockstepState::connecting;
    ENetAddress to{};
    if (enet_address_set_host(&to, address.host.c_str()) != 0) {
        throw std::runtime_error("cannot find the host '" + address.host + "'");
    }
    to.port = static_cast<enet_uint16>(address.port);
    server = enet_host_connect(netHost(), &to, 1, 0);
    if (server == nullptr) throw std::runtime_error("cannot connect to " + hostName);
    enet_peer_timeout(server, 0, silenceLimitMilliseconds / 2, silenceLimitMilliseconds);
}

LockstepPeer::~LockstepPeer() { leave(); }

int LockstepPeer::getSeatsWanted() const { return seatsWanted; }

void LockstepPeer::handleConnect(_ENetPeer* peer)
{
    if (peer != server) return;
    send(server, NetMessage::hello());
    flush();
}

void LockstepPeer::handleMessage(_ENetPeer* peer, const NetMessage& message)
{
    if (peer != server) return;
    switch (message.kind) {
    case NetMessageKind::welcome:
        if (state != LockstepState::connecting) return fault("a second welcome");
        seat = message.seat;
        seatsWanted = message.humans;
        state = LockstepState::waiting;
        notice("you have seat " + std::to_string(seat) + " of " + std::to_string(seatsWanted));
        return;
    case NetMessageKind::seats:
        if (state != LockstepState::waiting) return fault("the seats after the match began");
        takenSeats = message.takenSeats;
        return;
    case NetMessageKind::start:
        if (state != LockstepState::waiting) return fault("a second start");
        return startMatch(message);
    case NetMessageKind::turn: return takeTurnMessage(message);
    case NetMessageKind::seatLeft:
        return takeSeatLeft(message);
    case NetMessageKind::outOfSync:
        log << "fusefight: the host found the boards differ at turn " << message.turnNumber << "\n";
        endOutOfSync(message.turnNumber);
        return;
    case NetMessageKind::ping:
        if (state == LockstepState::connecting) return fault("a ping before its welcome");
        send(server, NetMessage::pong(message.stamp));
        flush();
        return;
    case NetMessageKind::bye:
        endMatch(message.reason == ByeReason::hostEnded ? "the host ended the match"
                                                        : "the host refused: " + byeReasonText(message.reason));
        return;
    default: return fault("a message that only a joining peer sends");
    }
}

void LockstepPeer::handleGarbage(_ENetPeer* peer, const std::string& error)
{
    if (peer == server) fault("no valid message (" + error + ")");
}

void LockstepPeer::handleDisconnect(_ENetPeer* peer)
{
    if (peer != server) return;
    endMatch(state == LockstepState::connecting ? "could not reach a match at " + hostName
                                                : "the connection to the host was lost");
}

void LockstepPeer::handleTime(Clock::time_point now)
{
    if (state == LockstepState::connecting && now - since > std::chrono::milliseconds(connectLimitMilliseconds)) {
        endMatch("no match answered at " + hostName);
    }
}

void LockstepPeer::sendLocalCommand(std::uint32_t turn, const Command& command)
{
    send(server, NetMessage::command(turn, seat, command));
}

void LockstepPeer::shareDigest(std::uint32_t turn, std::uint64_t digest)
{
    send(server, NetMessage::digest(turn, digest));
}

void LockstepPeer::sayGoodbye()
{
    send(server, NetMessage::bye(ByeReason::quit));
    enet_peer_disconnect_later(server, 0);
}

void LockstepPeer::startMatch(const NetMessage& message)
{
    MatchSetup match;
    match.humans = message.humans;
    match.ais = message.ais;
    findComputerLevel(message.level, match.level);
    startPlaying(match, message.seed, message.seat, message.inputDelay);
}

// The host relays turns in order, each only once this seat's command for it
// has arrived: one that skips a turn, runs ahead of this seat's commands or
// holds another number of seats is no host's.
void LockstepPeer::takeTurnMessage(const NetMessage& message)
{
    if (state != LockstepState::playing) return fault("a turn before the match began");
    const long long expected = getTurnsHeld() + 1;
    if (message.turnNumber != expected) {
        return fault("turn " + std::to_string(message.turnNumber) + " where turn " + std::to_string(expected) +
                     " was due");
    }
    if (message.turnNumber > getTurnsPlayed() + getInputDelay()) return fault("a turn this seat has not commanded");
    if (static_cast<int>(message.commands.size()) != getSetup().humans) return fault("a turn for another match");
    holdTurn(message.commands);
}

// A seat leaves with the next turn the host relays, once: the host sends it
// between the turns, in their order.
void LockstepPeer::takeSeatLeft(const NetMessage& message)
{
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
    send(server, NetMessage::bye(ByeReason::protocolFault));
    enet_peer_disconnect_later(server, 0);
    flush();
    endMatch("the host sent " + why);
}
