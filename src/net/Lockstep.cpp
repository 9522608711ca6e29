// Lockstep.cpp -- the turns held and played, the transport's events handed
// to the side that handles them; what differs between host and peer is theirs.
#include "Lockstep.h"

#include <utility>

// Takes ownership of the transport; the clock is held by reference and must outlive this object.
// The state starts as waiting.
Lockstep::Lockstep(std::unique_ptr<NetTransport> over, const NetClock& reading, std::ostream& errors)
    : log(errors), transport(std::move(over)), clock(reading)
{
}

Lockstep::~Lockstep() = default;

void Lockstep::service(int waitMilliseconds)
{
    // The first wait may block; the rest only drain what has arrived.
    int wait = waitMilliseconds < 0 ? 0 : waitMilliseconds;
    // Stops after eventsPerService events, when deliverNext reports nothing delivered, or as soon
    // as a handled event ends the match. With 64 and a flood of 100 datagrams, 36 wait for the
    // next service.
    for (int handled = 0; handled < eventsPerService && state != LockstepState::ended; handled++) {
        if (!transport->deliverNext(wait, *this)) break;
        wait = 0;
    }
    // Waits that have run out are checked even when no event came, but not once the match has
    // ended.
    if (state != LockstepState::ended) handleTime(now());
}

LockstepState Lockstep::getState() const { return state; }
const std::string& Lockstep::getEndMessage() const { return endMessage; }
long long Lockstep::getOutOfSyncTurn() const { return outOfSyncTurn; }
const MatchSetup& Lockstep::getSetup() const { return setup; }
unsigned int Lockstep::getSeed() const { return seed; }
int Lockstep::getSeat() const { return seat; }
int Lockstep::getInputDelay() const { return inputDelay; }
unsigned int Lockstep::getTakenSeats() const { return takenSeats; }

// endMatch clears the held turns, so this stays false after the match ends.
bool Lockstep::isTurnReady() const { return state == LockstepState::playing && !heldTurns.empty(); }

std::vector<Command> Lockstep::takeTurn(const Command& local)
{
    // Outside play, or with no turn held, returns an empty vector and the local command is not
    // sent.
    if (!isTurnReady()) return {};
    std::vector<Command> commands = std::move(heldTurns.front());
    heldTurns.pop_front();
    turnsPlayed++;
    leftWithTurn.clear();
    // seatsLeaving is ordered by turn, so popping from its front while the turn matches picks out
    // exactly the seats leaving with this turn. A seat recorded with turn 10 is reported when the
    // tenth turn is taken.
    while (!seatsLeaving.empty() && seatsLeaving.front().first == turnsPlayed) {
        leftWithTurn.push_back(seatsLeaving.front().second);
        seatsLeaving.pop_front();
    }
    // turnsPlayed now numbers the turn just taken. After taking turn 5 with an input delay of 3,
    // the local command goes out for turn 8.
    sendLocalCommand(static_cast<std::uint32_t>(turnsPlayed + inputDelay), local);
    flush();
    return commands;
}

void Lockstep::turnPlayed(std::uint64_t boardDigest)
{
    // Only every digestEvery-th turn is shared. If digestEvery were 20, turns 20, 40 and so on
    // would send a digest.
    if (state != LockstepState::playing || turnsPlayed % digestEvery != 0) return;
    shareDigest(static_cast<std::uint32_t>(turnsPlayed), boardDigest);
    flush();
}

long long Lockstep::getTurnsPlayed() const { return turnsPlayed; }

const std::vector<int>& Lockstep::getSeatsLeftWithTurn() const { return leftWithTurn; }

int Lockstep::getRoundTripMilliseconds() const { return transport->longestRoundTripMilliseconds(); }
int Lockstep::getPeersConnected() const { return transport->openLinks(); }
unsigned long long Lockstep::getForgeriesIgnored() const { return forgeries; }

std::string Lockstep::forgeriesReport() const
{
    if (forgeries == 0) return {};
    return "ignored " + std::to_string(forgeries) + (forgeries == 1 ? " message" : " messages") +
           " without its connection's secret (a stranger's, or a network at fault)";
}
unsigned long long Lockstep::getBytesSent() const { return transport->bytesSent(); }
unsigned long long Lockstep::getBytesReceived() const { return transport->bytesReceived(); }

std::vector<std::string> Lockstep::takeNotices()
{
    // Moving, then clearing, leaves notices empty, so each notice is handed out once.
    std::vector<std::string> taken = std::move(notices);
    notices.clear();
    return taken;
}

void Lockstep::leave()
{
    // Calls after the first do nothing. The goodbye is flushed before the state turns ended.
    if (state == LockstepState::ended) return;
    sayGoodbye();
    flush();
    endMatch("you left the match");
}

void Lockstep::send(NetLink link, const NetMessage& message)
{
    // A link without a secret gets the plain encoding; once sealLink stores one, every later
    // message on it is sealed.
    const auto sealed = secrets.find(link);
    transport->send(link, sealed == secrets.end() ? encodeNetMessage(message)
                                                  : encodeSealedNetMessage(message, sealed->second));
}

// Replaces any earlier secret for link; linkClosed erases it.
void Lockstep::sealLink(NetLink link, std::uint64_t secret) { secrets[link] = secret; }

void Lockstep::flush() { transport->flush(); }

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
    // Only the first reason is kept. Dropping the held turns means no further turn is ready.
    if (state == LockstepState::ended) return;
    state = LockstepState::ended;
    endMessage = message;
    heldTurns.clear();
}

void Lockstep::endOutOfSync(std::uint32_t turn, bool partedAlone)
{
    // Keeps outOfSyncTurn from being overwritten after the end. Turn 40 parted alone reads "out of
    // sync at turn 40: this machine parted from the host".
    if (state == LockstepState::ended) return;
    outOfSyncTurn = turn;
    endMatch("out of sync at turn " + std::to_string(turn) + (partedAlone ? ": this machine parted from the host" : ""));
}

void Lockstep::notice(const std::string& text) { notices.push_back(text); }

void Lockstep::holdTurn(std::vector<Command> commands)
{
    heldTurns.push_back(std::move(commands));
    // turnsHeld counts every turn ever held, including those already taken.
    turnsHeld++;
}

long long Lockstep::getTurnsHeld() const { return turnsHeld; }

std::uint32_t Lockstep::markSeatLeft(int leaving)
{
    // The seat leaves with the next turn to be held: with 12 turns held, seat 3 is recorded with
    // turn 13 and bit 2 of seatsLeft is set. Seats are numbered from 1.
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

NetTransport& Lockstep::network() const { return *transport; }

Lockstep::TimePoint Lockstep::now() const { return clock.now(); }

void Lockstep::linkOpened(NetLink link) { handleConnect(link); }

void Lockstep::bytesArrived(NetLink link, const std::uint8_t* bytes, std::size_t size)
{
    const auto sealed = secrets.find(link);
    const NetDecoding decoded = sealed == secrets.end() ? decodeNetMessage(bytes, size)
                                                        : decodeSealedNetMessage(bytes, size, sealed->second);
    // Forged bytes are only counted: they never reach handleMessage or handleGarbage.
    if (decoded.forged) {
        forgeries++;
    } else if (decoded.error.empty()) {
        handleMessage(link, decoded.message);
    } else {
        handleGarbage(link, decoded.error);
    }
}

void Lockstep::linkClosed(NetLink link)
{
    // The side's handler runs while the link's secret is still held, so anything it sends is still
    // sealed; the secret is erased after.
    handleDisconnect(link);
    secrets.erase(link);
}
