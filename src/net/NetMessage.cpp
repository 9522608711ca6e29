// NetMessage.cpp -- the messages' bytes: each kind's fields described once, written and read by that one description.
#include "NetMessage.h"

#include "Arena.h"
#include "MatchSetup.h"

namespace {

// Writes each field as it is described, low byte first; the checks are the
// reader's.
class FieldWriter {
public:
    template <class T>
    void u8(const T& field)
    {
        // Only the low byte is kept by put: an int field of 300 is written as 44.
        put(static_cast<unsigned int>(field));
    }
    void u16(std::uint16_t field)
    {
        put(field);
        put(static_cast<unsigned int>(field) >> 8);
    }
    void u32(std::uint32_t field)
    {
        // Multi-byte fields go low half first, so 0x12345678 is written as 78 56 34 12; the reader
        // puts the halves together in the same order.
        u16(static_cast<std::uint16_t>(field & 0xffff));
        u16(static_cast<std::uint16_t>(field >> 16));
    }
    void u64(std::uint64_t field)
    {
        u32(static_cast<std::uint32_t>(field & 0xffffffffu));
        u32(static_cast<std::uint32_t>(field >> 32));
    }
    void command(const Command& field) { put(commandByte(field)); }
    // The count is ignored here: the list's own length is written. The reader is the one that uses
    // the count.
    void commands(const std::vector<Command>& list, int /*count*/)
    {
        for (const Command& c : list) command(c);
    }
    // The writer checks nothing and writes any field values as they are; every check matters only
    // on reading.
    void check(bool /*sound*/, const char* /*problem*/) {}

    std::vector<std::uint8_t> bytes;

private:
    void put(unsigned int value) { bytes.push_back(static_cast<std::uint8_t>(value & 0xff)); }
};

// Reads each field as it is described. The first check that fails is the
// message's problem, and nothing after it is read, so that a count out of
// range is never followed; a read past the end gives 0 and leaves failed()
// true.
class FieldReader {
public:
    FieldReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    template <class T>
    void u8(T& field)
    {
        // The template lets enums and ints share one byte field, and after a problem or an overrun
        // the field is set to 0.
        field = static_cast<T>(take());
    }
    void u16(std::uint16_t& field)
    {
        const unsigned int low = take();
        field = static_cast<std::uint16_t>(low | (static_cast<unsigned int>(take()) << 8));
    }
    void u32(std::uint32_t& field)
    {
        std::uint16_t low = 0;
        std::uint16_t high = 0;
        u16(low);
        u16(high);
        field = low | (static_cast<std::uint32_t>(high) << 16);
    }
    void u64(std::uint64_t& field)
    {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        u32(low);
        u32(high);
        field = low | (static_cast<std::uint64_t>(high) << 32);
    }
    void command(Command& field)
    {
        // After the first problem, no command byte is consumed, so a later field cannot move the
        // read position.
        if (!problem.empty()) return;
        check(commandFromByte(take(), field), "command out of range");
    }
    // count has been checked: one to four commands.
    void commands(std::vector<Command>& list, int count)
    {
        if (!problem.empty()) return;
        // Returning early when a problem is already set means a count that failed its isSeat check
        // never sizes the list.
        list.resize(static_cast<std::size_t>(count));
        for (Command& c : list) command(c);
    }
    void check(bool sound, const char* what)
    {
        // Only the first failed check is kept, so the error reported is the earliest problem on
        // the wire.
        if (!sound && problem.empty()) problem = what;
    }

    bool failed() const { return overrun; }
    bool atEnd() const { return at == size; }
    const std::string& getProblem() const { return problem; }

private:
    std::uint8_t take()
    {
        // Once a problem is set, take returns 0 without advancing and without setting overrun, so
        // failed() reports only a read past the end that came before the first problem.
        if (!problem.empty()) return 0;
        if (at >= size) {
            overrun = true;
            return 0;
        }
        return data[at++];
    }

    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool overrun = false;
    std::string problem;
};

bool isSeat(int seat) { return seat >= 1 && seat <= seatCount; }
bool isTurn(std::uint32_t turn) { return turn >= 1 && turn <= NetMessage::maxTurn; }

bool isPlayableSetup(const NetMessage& m)
{
    MatchSetup setup;
    setup.humans = m.humans;
    setup.ais = m.ais;
    // humans must be at least 1 on top of MatchSetup's own problem check, and m.level is left out
    // of this setup because it is checked on its own.
    return m.humans >= 1 && setup.problem().empty();
}

bool isKnownLevel(int level)
{
    ComputerLevel known;
    return findComputerLevel(level, known);
}

// The fields of each kind after its kind byte, in their order on the wire,
// and what each must be: the one description both the writer and the reader
// follow. The reader stops at the first check that fails, so a check stands
// where the reader may stop, before any field it guards.
template <class Stream>
void fields(Stream& s, NetMessage& m)
{
    switch (m.kind) {
    case NetMessageKind::hello: {
        // Writing sends the constant; reading overwrites this local copy with the bytes received
        // and then compares it with the constant.
        std::uint32_t magic = NetMessage::magic;
        s.u32(magic);
        s.check(magic == NetMessage::magic, "not a fusefight peer");
        s.u16(m.version);
        return;
    }
    case NetMessageKind::welcome:
        s.u8(m.seat);
        s.u8(m.humans);
        // seat and humans are both read before this check, which also requires seat <= humans; the
        // secret after it is read only if the check passed.
        s.check(isSeat(m.humans) && isSeat(m.seat) && m.seat <= m.humans, "seat out of range");
        s.u64(m.secret);
        return;
    case NetMessageKind::seats:
        s.u8(m.takenSeats);
        s.check(m.takenSeats < (1u << seatCount), "seats out of range");
        return;
    case NetMessageKind::start:
        s.u32(m.seed);
        s.u8(m.humans);
        s.u8(m.ais);
        s.u8(m.level);
        s.u8(m.inputDelay);
        s.u8(m.seat);
        s.check(isPlayableSetup(m), "set-up out of range");
        s.check(isKnownLevel(m.level), "unknown computer level");
        s.check(m.inputDelay >= 1 && m.inputDelay <= NetMessage::maxInputDelay, "input delay out of range");
        s.check(isSeat(m.seat) && m.seat <= m.humans, "seat out of range");
        return;
    case NetMessageKind::command:
        s.u32(m.turnNumber);
        s.u8(m.seat);
        // One command: a message written without one says standing still.
        m.commands.resize(1);
        s.command(m.commands.front());
        s.check(isTurn(m.turnNumber), "turn out of range");
        s.check(isSeat(m.seat), "seat out of range");
        return;
    case NetMessageKind::turn: {
        s.u32(m.turnNumber);
        // On writing, count is the list's size. On reading, it is overwritten by the count byte
        // and checked before commands sizes the list. For example, turn 7 with three commands is
        // the kind byte, then 07 00 00 00, then 03, then three command bytes.
        int count = static_cast<int>(m.commands.size());
        s.u8(count);
        s.check(isTurn(m.turnNumber), "turn out of range");
        s.check(isSeat(count), "seat count out of range");
        s.commands(m.commands, count);
        return;
    }
    case NetMessageKind::digest:
        s.u32(m.turnNumber);
        s.u64(m.boardDigest);
        s.check(isTurn(m.turnNumber), "turn out of range");
        return;
    case NetMessageKind::seatLeft:
        s.u8(m.seat);
        s.u32(m.turnNumber);
        // The host's own seat never leaves: the match ends with it.
        s.check(isSeat(m.seat) && m.seat != 1, "seat out of range");
        s.check(isTurn(m.turnNumber), "turn out of range");
        return;
    case NetMessageKind::outOfSync: {
        s.u32(m.turnNumber);
        s.check(isTurn(m.turnNumber), "turn out of range");
        // The flag is carried through an unsigned temporary, so any byte other than 0 or 1 is
        // refused rather than taken as true.
        unsigned int alone = m.partedAlone ? 1 : 0;
        s.u8(alone);
        s.check(alone <= 1, "parted out of range");
        m.partedAlone = alone == 1;
        return;
    }
    case NetMessageKind::bye:
        s.u8(m.reason);
        // The bound relies on silent being the highest ByeReason value.
        s.check(static_cast<unsigned int>(m.reason) <= static_cast<unsigned int>(ByeReason::silent),
                "unknown reason");
        return;
    case NetMessageKind::ping:
    // Pings and pongs carry only the stamp, and no check is made on it.
    case NetMessageKind::pong: s.u32(m.stamp); return;
    }
    // This is reached only for a kind outside the cases above; decodeNetMessage has already
    // refused those before calling fields.
    s.check(false, "unknown kind");
}

}  // namespace

NetMessage NetMessage::hello()
{
    NetMessage m;
    m.kind = NetMessageKind::hello;
    return m;
}

NetMessage NetMessage::welcome(int seat, int humans, std::uint64_t secret)
{
    NetMessage m;
    m.kind = NetMessageKind::welcome;
    m.seat = seat;
    m.humans = humans;
    m.secret = secret;
    return m;
}

NetMessage NetMessage::seats(unsigned int taken)
{
    NetMessage m;
    m.kind = NetMessageKind::seats;
    m.takenSeats = taken;
    return m;
}

NetMessage NetMessage::start(std::uint32_t seed, int humans, int ais, int level, int inputDelay, int seat)
{
    NetMessage m;
    m.kind = NetMessageKind::start;
    m.seed = seed;
    m.humans = humans;
    m.ais = ais;
    m.level = level;
    m.inputDelay = inputDelay;
    m.seat = seat;
    return m;
}

NetMessage NetMessage::command(std::uint32_t turn, int seat, const Command& command)
{
    NetMessage m;
    m.kind = NetMessageKind::command;
    m.turnNumber = turn;
    m.seat = seat;
    m.commands = {command};
    return m;
}

NetMessage NetMessage::turn(std::uint32_t turn, const std::vector<Command>& commands)
{
    NetMessage m;
    m.kind = NetMessageKind::turn;
    m.turnNumber = turn;
    m.commands = commands;
    return m;
}

NetMessage NetMessage::digest(std::uint32_t turn, std::uint64_t boardDigest)
{
    NetMessage m;
    m.kind = NetMessageKind::digest;
    m.turnNumber = turn;
    m.boardDigest = boardDigest;
    return m;
}

NetMessage NetMessage::seatLeft(int seat, std::uint32_t turn)
{
    NetMessage m;
    m.kind = NetMessageKind::seatLeft;
    m.seat = seat;
    m.turnNumber = turn;
    return m;
}

NetMessage NetMessage::outOfSync(std::uint32_t turn, bool partedAlone)
{
    NetMessage m;
    m.kind = NetMessageKind::outOfSync;
    m.turnNumber = turn;
    m.partedAlone = partedAlone;
    return m;
}

NetMessage NetMessage::bye(ByeReason reason)
{
    NetMessage m;
    m.kind = NetMessageKind::bye;
    m.reason = reason;
    return m;
}

NetMessage NetMessage::ping(std::uint32_t stamp)
{
    NetMessage m;
    m.kind = NetMessageKind::ping;
    m.stamp = stamp;
    return m;
}

NetMessage NetMessage::pong(std::uint32_t stamp)
{
    NetMessage m;
    m.kind = NetMessageKind::pong;
    m.stamp = stamp;
    return m;
}

bool NetMessage::operator==(const NetMessage& o) const
{
    return kind == o.kind && version == o.version && seat == o.seat && humans == o.humans && ais == o.ais &&
           level == o.level && inputDelay == o.inputDelay && seed == o.seed && takenSeats == o.takenSeats &&
           turnNumber == o.turnNumber && commands == o.commands && boardDigest == o.boardDigest &&
           reason == o.reason && stamp == o.stamp && secret == o.secret && partedAlone == o.partedAlone;
}

std::vector<std::uint8_t> encodeNetMessage(const NetMessage& message)
{
    // A copy: the description reads a command message's missing command as
    // standing still by giving it one.
    NetMessage m = message;
    FieldWriter out;
    // The kind byte comes first, and it chooses the field layout that fields follows.
    out.u8(m.kind);
    fields(out, m);
    return out.bytes;
}

NetDecoding decodeNetMessage(const std::uint8_t* bytes, std::size_t size)
{
    NetDecoding result;
    // Nothing larger is ever sent, so nothing larger is read at all.
    if (size == 0 || size > NetMessage::maxBytes) {
        result.error = "message of " + std::to_string(size) + " bytes";
        return result;
    }
    FieldReader in(bytes, size);
    unsigned int kind = 0;
    in.u8(kind);
    // The range is checked on the raw byte before the cast, so no out-of-range value is ever held
    // as a NetMessageKind.
    if (kind < static_cast<unsigned int>(NetMessageKind::hello) ||
        kind > static_cast<unsigned int>(NetMessageKind::pong)) {
        result.error = "unknown message kind " + std::to_string(kind);
        return result;
    }
    result.message.kind = static_cast<NetMessageKind>(kind);
    const std::string name = netMessageKindName(result.message.kind);
    fields(in, result.message);
    // A cut-short message is reported before any failed check, because reading past the end also
    // leaves a zero field behind that a check might blame.
    if (in.failed()) {
        result.error = name + " message cut short";
    } else if (!in.getProblem().empty()) {
        result.error = name + " message: " + in.getProblem();
    } else if (!in.atEnd()) {
        result.error = name + " message too long";
    }
    // On any error the partly read fields are reset to a default NetMessage, so a caller never
    // acts on half a message.
    if (!result.error.empty()) result.message = NetMessage();
    return result;
}

std::vector<std::uint8_t> sealNetBytes(std::vector<std::uint8_t> bytes, std::uint64_t secret)
{
    // The seal is the secret's low sealBytes bytes, lowest first, appended after the body.
    for (std::size_t k = 0; k < NetMessage::sealBytes; k++) bytes.push_back(static_cast<std::uint8_t>(secret >> (8 * k)));
    return bytes;
}

std::vector<std::uint8_t> encodeSealedNetMessage(const NetMessage& message, std::uint64_t secret)
{
    return sealNetBytes(encodeNetMessage(message), secret);
}

// The seal is looked at before anything else, every byte of it, so that a
// stranger's datagram costs one comparison and says nothing of the secret
// by how soon it is refused.
NetDecoding decodeSealedNetMessage(const std::uint8_t* bytes, std::size_t size, std::uint64_t secret)
{
    NetDecoding forged;
    forged.forged = true;
    if (size < NetMessage::sealBytes) return forged;
    const std::size_t body = size - NetMessage::sealBytes;
    std::uint64_t difference = 0;
    for (std::size_t k = 0; k < NetMessage::sealBytes; k++) {
        // Each byte's XOR is ORed in, so the loop always runs over every byte, and difference is
        // zero only if all of them match. Only the body, without the seal, is then decoded.
        difference |= static_cast<std::uint64_t>(bytes[body + k] ^ static_cast<std::uint8_t>(secret >> (8 * k)));
    }
    return difference == 0 ? decodeNetMessage(bytes, body) : forged;
}

std::uint8_t commandByte(const Command& c)
{
    // x and y in -1..1 become 0..2 in bits 0-1 and 2-3, and bomb is bit 4. For example, x 1, y -1
    // with a bomb gives 2 | 0 | 16 = 18.
    return static_cast<std::uint8_t>((c.x + 1) | ((c.y + 1) << 2) | (c.bomb ? 16 : 0));
}

bool commandFromByte(std::uint8_t byte, Command& command)
{
    const int x = (byte & 3) - 1;
    const int y = ((byte >> 2) & 3) - 1;
    // A two-bit field of 3 decodes to 2 and is refused, as is any bit above bit 4; byte 18 decodes
    // back to x 1, y -1, bomb.
    if (x > 1 || y > 1 || (byte & ~0x1fu) != 0) return false;
    command.x = x;
    command.y = y;
    command.bomb = (byte & 16) != 0;
    return true;
}

std::string netMessageKindName(NetMessageKind kind)
{
    switch (kind) {
    case NetMessageKind::hello: return "hello";
    case NetMessageKind::welcome: return "welcome";
    case NetMessageKind::seats: return "seats";
    case NetMessageKind::start: return "start";
    case NetMessageKind::command: return "command";
    case NetMessageKind::turn: return "turn";
    case NetMessageKind::digest: return "digest";
    case NetMessageKind::seatLeft: return "seat-left";
    case NetMessageKind::outOfSync: return "out-of-sync";
    case NetMessageKind::bye: return "bye";
    case NetMessageKind::ping: return "ping";
    case NetMessageKind::pong: return "pong";
    }
    // This covers a value cast from outside the enum's named kinds.
    return "unknown";
}

std::string byeReasonText(ByeReason reason)
{
    switch (reason) {
    case ByeReason::quit: return "left the match";
    case ByeReason::hostEnded: return "the host ended the match";
    case ByeReason::wrongVersion: return "another version of the game";
    case ByeReason::noSeat: return "no free seat";
    case ByeReason::protocolFault: return "a message the game does not allow";
    case ByeReason::silent: return "silent for too long";
    }
    return "unknown";
}
