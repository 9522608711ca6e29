// Lockstep.cpp -- the turns held and played, the network serviced, the
// digests computed; what differs between host and peer is theirs.
#include "Lockstep.h"

#include <enet/enet.h>

#include <utility>


Lockstep::Lockstep(_ENetHost* netHost, std::ostream& errors) : log(errors), host(netHost) {}

Lockstep::~Lockstep() { enet_host_destroy(host); }

void Lockstep::service(int waitMilliseconds)
{
    ENetEvent event;
    // The first wait may block; the rest only drain what has arrived.
    int wait = waitMilliseconds < 0 ? 0 : waitMilliseconds;
    while (state != LockstepState::ended && enet_host_service(host, &event, static_cast<enet_uint32>(wait)) > 0) {
        wait = 0;
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: handleConnect(event.peer); break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const NetDecoding decoded = decodeNetMessage(event.packet->data, event.packet->dataLength);
            enet_packet_destroy(event.packet);
            if (decoded.error.empty()) {
                handleMessage(event.peer, decoded.message);
            } else {
                handleGarbage(event.peer, decoded.error);
            }
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: handleDisconnect(event.peer); break;
        case ENET_EVENT_TYPE_NONE: break;
        }
    }
    if (state != LockstepState::ended) handleTime(Clock::now());
    // ENet's counters are 32 bits: they are moved into ours before they wrap.
    bytesSent += host->totalSentData;
    bytesReceived += host->totalReceivedData;
    host->totalSentData = 0;
    host->totalReceivedData = 0;
}

LockstepState Lockstep::getState() const { return state; }
const std::string& Lockstep::getEndMessage() const { return endMessage; }
long long Lockstep::getOutOfSyncTurn() const { return outOfSyncTurn; }
const MatchSetup& Lockstep::getSetup() const { return setup; }
unsigned int Lockstep::getSeed() const { return seed; }
int Lockstep::getSeat() const { return seat; }
int Lockstep::getInputDelay() const { return inputDelay; }
unsigned int Lockstep::getTakenSeats() const { return takenSeats; }

bool Lockstep::isTurnReady() const { return state == LockstepState::playing && !heldTurns.empty(); }

std::vector<Command> Lockstep::takeTurn(const Command& local)
{
    if (!isTurnReady()) return {};
    std::vector<Command> commands = std::move(heldTurns.front());
    heldTurns.pop_front();
    turnsPlayed++;
    leftWithTurn.clear();
    while (!seatsLeaving.empty() && seatsLeaving.front().first == turnsPlayed) {
        leftWithTurn.push_back(seatsLeaving.front().second);
        seatsLeaving.pop_front();
    }
    sendLocalCommand(static_cast<std::uint32_t>(turnsPlayed + inputDelay), local);
    flush();
    return commands;
}

void Lockstep::turnPlayed(std::uint64_t boardDigest)
{
    if (state != LockstepState::playing || turnsPlayed % digestEvery != 0) return;
    shareDigest(static_cast<std::uint32_t>(turnsPlayed), boardDigest);
    flush();
}

long long Lockstep::getTurnsPlayed() const { return turnsPlayed; }

const std::vector<int>& Lockstep::getSeatsLeftWithTurn() const { return leftWithTurn; }

int Lockstep::getRoundTripMilliseconds() const
{
    enet_uint32 longest = 0;
    for (std::size_t k = 0; k < host->peerCount; k++) {
        const ENetPeer& peer = host->peers[k];
        if (peer.state == ENET_PEER_STATE_CONNECTED && peer.roundTripTime > longest) longest = peer.roundTripTime;
    }
    return static_cast<int>(longest);
}

int Lockstep::getPeersConnected() const
{
    int connected = 0;
    for (std::size_t k = 0; k < host->peerCount; k++) {
        if (host->peers[k].state != ENET_PEER_STATE_DISCONNECTED) connected++;
    }
    return connected;
}

unsigned long long Lockstep::getBytesSent() const { return bytesSent + host->totalSentData; }
unsigned long long Lockstep::getBytesReceived() const { return bytesReceived + host->totalReceivedData; }

std::vector<std::string> Lockstep::takeNotices()
{
    std::vector<std::string> taken = std::move(notices);
    notices.clear();
    return taken;
}

void Lockstep::leave()
{
    if (state == LockstepState::ended) return;
    sayGoodbye();
    flush();
    endMatch("you left the match");
}

void Lockstep::send(_ENetPeer* peer, const NetMessage& message)
{
    const std::vector<std::uint8_t> bytes = encodeNetMessage(message);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet != nullptr && enet_peer_send(peer, 0, packet) < 0) enet_packet_destroy(packet);
}

void Lockstep::flush() { enet_host_flush(host); }

void Lockstep::startPlaying(const MatchSetup& match, unsigned int matchSeed, int ownSeat, int delay)
{
    setup = match;
    seed = matchSeed;
    seat = ownSeat;
    inputDelay = delay;
    state = LockstepState::playing;
}

void Lockstep::endMatch(const std::string& message)
{
    if (state == LockstepState::ended) return;
    state = LockstepState::ended;
    endMessage = message;
    heldTurns.clear();
}

void Lockstep::endOutOfSync(std::uint32_t turn)
{
    if (state == LockstepState::ended) return;
    outOfSyncTurn = turn;
    endMatch("out of sync at turn " + std::to_string(turn));
}

void Lockstep::notice(const std::string& text) { notices.push_back(text); }

void Lockstep::holdTurn(std::vector<Command> commands)
{
    heldTurns.push_back(std::move(commands));
    turnsHeld++;
}

long long Lockstep::getTurnsHeld() const { return turnsHeld; }

std::uint32_t Lockstep::markSeatLeft(int leaving)
{
    seatsLeaving.emplace_back(turnsHeld + 1, leaving);
    seatsLeft |= 1u << (leaving - 1);
    return static_cast<std::uint32_t>(turnsHeld + 1);
}

std::string Lockstep::seatLeftNotice(int leaving)
{
    return "seat " + std::to_string(leaving) +
           " left: its combatant stands still for the rest of this game, and a computer combatant plays the seat "
           "from the next";
}

bool Lockstep::hasLeft(int leaving) const { return (seatsLeft & (1u << (leaving - 1))) != 0; }

_ENetHost* Lockstep::netHost() const { return host; }
