// LockstepHost.cpp -- seats, relayed turns, compared boards and dropped peers.
#include "LockstepHost.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "EnetTransport.h"
#include "NetSecret.h"

namespace {

// Room for every seat many times over, so that connections that never say
// hello, or half-open ones, cannot fill the room a friend needs before the
// handshake's and the hello's limits clear them away.
constexpr std::size_t connectionSlots = 16 * seatCount;
// Every joining seat may come from one address (friends behind one router),
// and no more.
constexpr std::size_t connectionsPerAddress = seatCount - 1;

unsigned int seatBit(int seat) { return 1u << (seat - 1); }

std::string kindText(NetMessageKind kind) { return netMessageKindName(kind) + " message"; }

}  // namespace

LockstepHost::LockstepHost(int port, const MatchSetup& setup, unsigned int seed, std::ostream& errors)
    : LockstepHost(listenOverEnet(port, connectionSlots, connectionsPerAddress, silenceLimitMilliseconds),
                   steadyNetClock(), setup, seed, errors)
{
}

LockstepHost::LockstepHost(std::unique_ptr<NetTransport> transport, const NetClock& clock, const MatchSetup& setup,
                           unsigned int seed, std::ostream& errors)
    : Lockstep(std::move(transport), clock, errors), wanted(setup), matchSeed(seed), opened(now())
{
    seat = 1;
    takenSeats = seatBit(1);
    startOnceMeasured();
}

LockstepHost::~LockstepHost() { leave(); }

const MatchSetup& LockstepHost::getWanted() const { return wanted; }

int LockstepHost::getPort() const { return network().port(); }

void LockstepHost::startNow()
{
    if (state != LockstepState::waiting) return;
    if (!isStartAsked()) startAskedSince = now();
    hostAskedStart = true;
    startOnceMeasured();
}

// Once every seat is taken the match starts by itself; a seat freed again
// takes that back, unless the host asked for the start itself.
bool LockstepHost::isStartAsked() const { return hostAskedStart || takenSeats == (1u << wanted.humans) - 1; }

// A start asked for before a peer's round trip is known waits for it.
void LockstepHost::startOnceMeasured()
{
    if (state != LockstepState::waiting || !isStartAsked()) return;
    for (const auto& [link, guest] : guests) {
        if (guest.seat > 0 && guest.roundTrips.empty()) return;
    }
    // The seats taken close up behind the host's: combatants of people come
    // first on the board.
    std::vector<Guest*> seated;
    for (auto& [link, guest] : guests) {
        if (guest.seat > 0) seated.push_back(&guest);
    }
    std::sort(seated.begin(), seated.end(), [](const Guest* a, const Guest* b) { return a->seat < b->seat; });
    humans = 1 + static_cast<int>(seated.size());
    MatchSetup match = wanted;
    match.humans = humans;
    match.ais = wanted.ais + wanted.humans - humans;
    const int delay = chooseInputDelay();
    const int level = computerLevelNumber(match.level);
    takenSeats = seatBit(1);
    for (std::size_t k = 0; k < seated.size(); k++) {
        Guest& guest = *seated[k];
        guest.seat = static_cast<int>(k) + 2;
        guest.nextCommandTurn = static_cast<std::uint32_t>(delay) + 1;
        takenSeats |= seatBit(guest.seat);
        send(guest.link, NetMessage::start(matchSeed, humans, match.ais, level, delay, guest.seat));
    }
    startPlaying(match, matchSeed, 1, delay);
    lastRelay = now();
    relayCompleteTurns();
    flush();
}

void LockstepHost::handleConnect(NetLink link)
{
    Guest guest;
    guest.link = link;
    guest.since = now();
    guests[link] = guest;
}

void LockstepHost::handleMessage(NetLink link, const NetMessage& message)
{
    Guest* guest = guestOf(link);
    if (guest == nullptr) return;
    if (guest->seat == 0) {
        if (message.kind == NetMessageKind::hello) {
            greet(*guest, message);
        } else {
            drop(*guest, ByeReason::protocolFault, "sent a " + kindText(message.kind) + " before saying hello");
        }
        return;
    }
    switch (message.kind) {
    case NetMessageKind::command: takeCommand(*guest, message); break;
    case NetMessageKind::digest: takeDigest(*guest, message); break;
    case NetMessageKind::pong: takePong(*guest, message); break;
    case NetMessageKind::bye:
        // Closed at once, so that a connection that says goodbye holds no
        // room a joining friend needs.
        network().closeLater(link);
        forget(link);
        break;
    default: drop(*guest, ByeReason::protocolFault, "sent a " + kindText(message.kind) + " out of turn");
    }
}

void LockstepHost::handleGarbage(NetLink link, const std::string& error)
{
    if (Guest* guest = guestOf(link)) drop(*guest, ByeReason::protocolFault, "sent no valid message (" + error + ")");
}

void LockstepHost::handleDisconnect(NetLink link)
{
    Guest* guest = guestOf(link);
    if (guest == nullptr) return;
    if (guest->seat > 0) {
        log << "fusefight: " << network().linkName(link) << " (seat " << guest->seat << ") is gone\n";
    }
    forget(link);
}

void LockstepHost::handleTime(TimePoint time)
{
    std::vector<Guest*> late;
    const bool stalled = state == LockstepState::playing &&
                         time - lastRelay > std::chrono::milliseconds(silenceLimitMilliseconds);
    for (auto& [link, guest] : guests) {
        if (guest.seat == 0 && time - guest.since > std::chrono::milliseconds(helloLimitMilliseconds)) {
            late.push_back(&guest);
        } else if (stalled && guest.seat > 0 && !hasCommand(guest.seat, relayed + 1)) {
            late.push_back(&guest);
        } else if (isStartAsked() && state == LockstepState::waiting && guest.seat > 0 && guest.roundTrips.empty() &&
                   time - startAskedSince > std::chrono::milliseconds(helloLimitMilliseconds)) {
            late.push_back(&guest);
        } else if (state == LockstepState::waiting && guest.seat > 0 &&
                   time - guest.lastPing > std::chrono::milliseconds(pingMilliseconds)) {
            sendPing(guest, time);
        }
    }
    for (Guest* guest : late) {
        drop(*guest, guest->seat == 0 ? ByeReason::protocolFault : ByeReason::silent,
             guest->seat == 0 ? "said no hello"
             : state == LockstepState::waiting ? "answered no ping" : "sent no command for too long");
    }
    startOnceMeasured();
    compareDigests();
}

void LockstepHost::sendLocalCommand(std::uint32_t turn, const Command& command)
{
    gathered[turn][0] = command;
    gatheredSeats[turn] |= seatBit(1);
    relayCompleteTurns();
}

void LockstepHost::shareDigest(std::uint32_t turn, std::uint64_t digest)
{
    ownDigests[turn] = digest;
    compareDigests();
}

void LockstepHost::sayGoodbye()
{
    broadcast(NetMessage::bye(ByeReason::hostEnded));
    for (auto& [link, guest] : guests) network().closeLater(link);
    guests.clear();
}

void LockstepHost::greet(Guest& guest, const NetMessage& hello)
{
    if (hello.version != NetMessage::protocolVersion) {
        drop(guest, ByeReason::wrongVersion,
             "speaks version " + std::to_string(hello.version) + " of the protocol, not " +
                 std::to_string(NetMessage::protocolVersion));
        return;
    }
    int free = 0;
    for (int s = 2; s <= wanted.humans && free == 0; s++) {
        if ((takenSeats & seatBit(s)) == 0) free = s;
    }
    if (state != LockstepState::waiting || free == 0) {
        drop(guest, ByeReason::noSeat, "found no free seat");
        return;
    }
    guest.seat = free;
    takenSeats |= seatBit(free);
    // The welcome is the last message on this connection without the
    // secret it gives.
    const std::uint64_t secret = drawNetSecret();
    send(guest.link, NetMessage::welcome(free, wanted.humans, secret));
    sealLink(guest.link, secret);
    sendPing(guest, now());
    broadcast(NetMessage::seats(takenSeats));
    notice("seat " + std::to_string(free) + " joined from " + network().linkName(guest.link));
    if (isStartAsked() && !hostAskedStart) startAskedSince = now();
    startOnceMeasured();
    flush();
}

void LockstepHost::takeCommand(Guest& guest, const NetMessage& message)
{
    if (state != LockstepState::playing) {
        drop(guest, ByeReason::protocolFault, "sent a command before the match began");
    } else if (message.seat != guest.seat) {
        drop(guest, ByeReason::protocolFault,
             "commanded seat " + std::to_string(message.seat) + ", not its own seat " + std::to_string(guest.seat));
    } else if (message.turnNumber != guest.nextCommandTurn) {
        drop(guest, ByeReason::protocolFault,
             "sent a command for turn " + std::to_string(message.turnNumber) + " where turn " +
                 std::to_string(guest.nextCommandTurn) + " was due");
    } else if (message.turnNumber > relayed + static_cast<std::uint32_t>(getInputDelay())) {
        // A peer can only be as far ahead as the turns it has been sent.
        drop(guest, ByeReason::protocolFault,
             "sent a command for turn " + std::to_string(message.turnNumber) + ", ahead of the match");
    } else {
        gathered[message.turnNumber][guest.seat - 1] = message.commands.front();
        gatheredSeats[message.turnNumber] |= seatBit(guest.seat);
        guest.nextCommandTurn++;
        relayCompleteTurns();
    }
}

void LockstepHost::takeDigest(Guest& guest, const NetMessage& message)
{
    if (state != LockstepState::playing || message.turnNumber % digestEvery != 0 || message.turnNumber > relayed ||
        guest.digests.count(message.turnNumber) != 0 || guest.digests.size() >= static_cast<std::size_t>(keptDigests)) {
        drop(guest, ByeReason::protocolFault,
             "sent a board digest for turn " + std::to_string(message.turnNumber) + ", which it cannot have played");
        return;
    }
    guest.digests[message.turnNumber] = message.boardDigest;
    compareDigests();
}

void LockstepHost::sendPing(Guest& guest, TimePoint time)
{
    guest.lastPing = time;
    // An unanswered peer is not sent more: it is dropped if it stays so.
    if (guest.pings.size() >= keptRoundTrips) return;
    guest.pings.push_back(stampOf(time));
    send(guest.link, NetMessage::ping(guest.pings.back()));
    flush();
}

// Pongs come back in the order the pings went, each exactly once.
void LockstepHost::takePong(Guest& guest, const NetMessage& message)
{
    if (guest.pings.empty() || guest.pings.front() != message.stamp) {
        drop(guest, ByeReason::protocolFault, "answered a ping that was never sent");
        return;
    }
    guest.pings.pop_front();
    guest.roundTrips.push_back(static_cast<int>(stampOf(now()) - message.stamp));
    if (guest.roundTrips.size() > keptRoundTrips) guest.roundTrips.pop_front();
    startOnceMeasured();
}

std::uint32_t LockstepHost::stampOf(TimePoint time) const
{
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(time - opened).count());
}

// A turn's boards are judged once the host has played it and every peer
// still seated has sent its digest, or once the host keeps as many turns
// as it will, with the digests that came. A peer whose board differs while
// another's is the host's parted from the host: it alone is dropped, and
// the others play on. When no peer's board is the host's, the host cannot
// tell who parted, itself or them: the match stops everywhere.
void LockstepHost::compareDigests()
{
    while (state == LockstepState::playing && !ownDigests.empty()) {
        const auto [turn, own] = *ownDigests.begin();
        if (!isEveryDigestIn(turn) && ownDigests.size() < static_cast<std::size_t>(keptDigests)) return;
        ownDigests.erase(ownDigests.begin());
        std::vector<NetLink> differing;
        bool anyAlike = false;
        for (auto& [link, guest] : guests) {
            const auto theirs = guest.digests.find(turn);
            if (guest.seat == 0 || theirs == guest.digests.end()) continue;
            if (theirs->second == own) {
                anyAlike = true;
            } else {
                differing.push_back(link);
                log << "fusefight: the board of seat " << guest.seat << " differs from the host's at turn " << turn
                    << "\n";
            }
            guest.digests.erase(theirs);
        }
        if (!differing.empty() && !anyAlike) {
            broadcast(NetMessage::outOfSync(turn, false));
            flush();
            endOutOfSync(turn, false);
            return;
        }
        for (NetLink link : differing) {
            if (Guest* parted = guestOf(link)) partFromHost(*parted, turn);
        }
    }
}

// Every peer still seated has sent its digest of turn; digests of turns
// before it, which the host no longer keeps, are past comparing.
bool LockstepHost::isEveryDigestIn(std::uint32_t turn)
{
    bool every = true;
    for (auto& [link, guest] : guests) {
        if (guest.seat == 0) continue;
        guest.digests.erase(guest.digests.begin(), guest.digests.lower_bound(turn));
        every = every && guest.digests.count(turn) != 0;
    }
    return every;
}

void LockstepHost::partFromHost(Guest& guest, std::uint32_t turn)
{
    const int parted = guest.seat;
    dropWith(guest, NetMessage::outOfSync(turn, true),
             "parted from the host's board at turn " + std::to_string(turn));
    notice("seat " + std::to_string(parted) + " parted from the host's board at turn " + std::to_string(turn) +
           " and was dropped");
}

bool LockstepHost::hasCommand(int seatNumber, std::uint32_t turn) const
{
    if (turn <= static_cast<std::uint32_t>(getInputDelay()) || absent[seatNumber - 1]) return true;
    const auto it = gatheredSeats.find(turn);
    return it != gatheredSeats.end() && (it->second & seatBit(seatNumber)) != 0;
}

// Turns before the first command can arrive are turns of standing still.
void LockstepHost::relayCompleteTurns()
{
    if (state != LockstepState::playing) return;
    for (;;) {
        const std::uint32_t next = relayed + 1;
        for (int s = 1; s <= humans; s++) {
            if (!hasCommand(s, next)) return;
        }
        std::vector<Command> commands(humans);
        const auto it = gathered.find(next);
        for (int s = 1; s <= humans; s++) {
            if (it != gathered.end() && !absent[s - 1]) commands[s - 1] = it->second[s - 1];
        }
        if (it != gathered.end()) gathered.erase(it);
        gatheredSeats.erase(next);
        broadcast(NetMessage::turn(next, commands));
        holdTurn(std::move(commands));
        relayed = next;
        lastRelay = now();
    }
}

void LockstepHost::drop(Guest& guest, ByeReason reason, const std::string& why)
{
    dropWith(guest, NetMessage::bye(reason), why);
}

void LockstepHost::dropWith(Guest& guest, const NetMessage& farewell, const std::string& why)
{
    const NetLink link = guest.link;
    log << "fusefight: dropped " << network().linkName(link);
    if (guest.seat > 0) log << " (seat " << guest.seat << ")";
    log << ": it " << why << "\n";
    send(link, farewell);
    network().closeLater(link);
    flush();
    forget(link);
}

// The seat of a peer that is gone: free again while waiting; once playing,
// its combatant stands still from the next turn relayed, and the seat is a
// computer combatant's from the next game on. The seat's leaving travels
// with the turns, so every machine hands it over after the same turn.
void LockstepHost::forget(NetLink link)
{
    const auto it = guests.find(link);
    if (it == guests.end()) return;
    const int gone = it->second.seat;
    guests.erase(it);
    if (gone == 0) return;
    if (state == LockstepState::waiting) {
        takenSeats &= ~seatBit(gone);
        broadcast(NetMessage::seats(takenSeats));
        notice("seat " + std::to_string(gone) + " left");
    } else if (state == LockstepState::playing) {
        absent[gone - 1] = true;
        broadcast(NetMessage::seatLeft(gone, markSeatLeft(gone)));
        notice(seatLeftNotice(gone));
        relayCompleteTurns();
    }
    flush();
}

void LockstepHost::broadcast(const NetMessage& message)
{
    for (auto& [link, guest] : guests) {
        if (guest.seat > 0) send(link, message);
    }
}

// Long enough for a command to reach the host and be relayed to the farthest
// peer (the middle of its last round trips), plus two turns of slack for the
// network's jitter.
int LockstepHost::chooseInputDelay() const
{
    int longest = 0;
    for (const auto& [link, guest] : guests) {
        if (guest.seat == 0 || guest.roundTrips.empty()) continue;
        std::vector<int> measured(guest.roundTrips.begin(), guest.roundTrips.end());
        std::nth_element(measured.begin(), measured.begin() + measured.size() / 2, measured.end());
        longest = std::max(longest, measured[measured.size() / 2]);
    }
    const int turns = static_cast<int>((longest + turnMilliseconds - 1) / turnMilliseconds) + 2;
    return std::min(turns, static_cast<int>(NetMessage::maxInputDelay));
}

LockstepHost::Guest* LockstepHost::guestOf(NetLink link)
{
    const auto it = guests.find(link);
    return it == guests.end() ? nullptr : &it->second;
}
