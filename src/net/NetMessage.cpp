// NetMessage.cpp -- the messages' bytes, written and read field by field.
#include "NetMessage.h"

#include "MatchSetup.h"

namespace {

class ByteWriter {
public:
    void u8(unsigned int value) { bytes.push_back(static_cast<std::uint8_t>(value & 0xff)); }
    void u16(unsigned int value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value)
    {
        u16(value & 0xffff);
        u16(value >> 16);
    }
    void u64(std::uint64_t value)
    {
        u32(static_cast<std::uint32_t>(value & 0xffffffffu));
        u32(static_cast<std::uint32_t>(value >> 32));
    }
    std::vector<std::uint8_t> bytes;
};

// Reads fields off the front; once a read runs past the end every later read
// gives 0 and failed() stays true.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    std::uint8_t u8()
    {
        if (at >= size) {
            overrun = true;
            return 0;
        }
        return data[at++];
    }
    std::uint16_t u16()
    {
        const unsigned int low = u8();
        return static_cast<std::uint16_t>(low | (static_cast<unsigned int>(u8()) << 8));
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | (static_cast<std::uint32_t>(u16()) << 16);
    }
    std::uint64_t u64()
    {
        const std::uint64_t low = u32();
        return low | (static_cast<std::uint64_t>(u32()) << 32);
    }
    bool failed() const { return overrun; }
    bool atEnd() const { return at == size; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool overrun = false;
};

bool isSeat(int seat) { return seat >= 1 && seat <= NetMessage::maxSeats; }
bool isTurn(std::uint32_t turn) { return turn >= 1 && turn <= NetMessage::maxTurn; }

// The fields of each kind, read in the order encodeNetMessage writes them;
// returns what is wrong with them, or an empty text.
std::string readFields(ByteReader& in, NetMessage& m)
{
    switch (m.kind) {
    case NetMessageKind::hello:
        if (in.u32() != NetMessage::magic) return "not a fusefight peer";
        m.version = in.u16();
        return "";
    case NetMessageKind::welcome:
        m.seat = in.u8();
        m.humans = in.u8();
        if (!isSeat(m.humans) || !isSeat(m.seat) || m.seat > m.humans) return "seat out of range";
        return "";
    case NetMessageKind::seats:
        m.takenSeats = in.u8();
        if (m.takenSeats >= (1u << NetMessage::maxSeats)) return "seats out of range";
        return "";
    case NetMessageKind::start: {
        m.seed = in.u32();
        m.humans = in.u8();
        m.ais = in.u8();
        m.level = in.u8();
        m.inputDelay = in.u8();
        m.seat = in.u8();
        MatchSetup setup;
        setup.humans = m.humans;
        setup.ais = m.ais;
        if (m.humans < 1 || !setup.problem().empty()) return "set-up out of range";
        ComputerLevel known;
        if (!findComputerLevel(m.level, known)) return "unknown computer level";
        if (m.inputDelay < 1 || m.inputDelay > NetMessage::maxInputDelay) return "input delay out of range";
        if (!isSeat(m.seat) || m.seat > m.humans) return "seat out of range";
        return "";
    }
    case NetMessageKind::command: {
        m.turnNumber = in.u32();
        m.seat = in.u8();
        Command c;
        if (!commandFromByte(in.u8(), c)) return "command out of range";
        m.commands = {c};
        if (!isTurn(m.turnNumber)) return "turn out of range";
        if (!isSeat(m.seat)) return "seat out of range";
        return "";
    }
    case NetMessageKind::turn: {
        m.turnNumber = in.u32();
        const int count = in.u8();
        if (!isTurn(m.turnNumber)) return "turn out of range";
        if (!isSeat(count)) return "seat count out of range";
        for (int k = 0; k < count; k++) {
            Command c;
            if (!commandFromByte(in.u8(), c)) return "command out of range";
            m.commands.push_back(c);
        }
        return "";
    }
    case NetMessageKind::digest:
        m.turnNumber = in.u32();
        m.boardDigest = in.u64();
        if (!isTurn(m.turnNumber)) return "turn out of range";
        return "";
    case NetMessageKind::seatLeft:
        m.seat = in.u8();
        m.turnNumber = in.u32();
        // The host's own seat never leaves: the match ends with it.
        if (!isSeat(m.seat) || m.seat == 1) return "seat out of range";
        if (!isTurn(m.turnNumber)) return "turn out of range";
        return "";
    case NetMessageKind::outOfSync:
        m.turnNumber = in.u32();
        if (!isTurn(m.turnNumber)) return "turn out of range";
        return "";
    case NetMessageKind::bye: {
        const unsigned int reason = in.u8();
        if (reason > static_cast<unsigned int>(ByeReason::silent)) return "unknown reason";
        m.reason = static_cast<ByeReason>(reason);
        return "";
    }
    case NetMessageKind::ping:
    case NetMessageKind::pong: m.stamp = in.u32(); return "";
    }
    return "unknown kind";
}

}  // namespace

NetMessage NetMessage::hello()
{
    NetMessage m;
    m.kind = NetMessageKind::hello;
    return m;
}

NetMessage NetMessage::welcome(int seat, int humans)
{
    NetMessage m;
    m.kind = NetMessageKind::welcome;
    m.seat = seat;
    m.humans = humans;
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

NetMessage NetMessage::outOfSync(std::uint32_t turn)
{
    NetMessage m;
    m.kind = NetMessageKind::outOfSync;
    m.turnNumber = turn;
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
           reason == o.reason && stamp == o.stamp;
}

std::vector<std::uint8_t> encodeNetMessage(const NetMessage& m)
{
    ByteWriter out;
    out.u8(static_cast<unsigned int>(m.kind));
    switch (m.kind) {
    case NetMessageKind::hello:
        out.u32(NetMessage::magic);
        out.u16(m.version);
        break;
    case NetMessageKind::welcome:
        out.u8(static_cast<unsigned int>(m.seat));
        out.u8(static_cast<unsigned int>(m.humans));
        break;
    case NetMessageKind::seats: out.u8(m.takenSeats); break;
    case NetMessageKind::start:
        out.u32(m.seed);
        out.u8(static_cast<unsigned int>(m.humans));
        out.u8(static_cast<unsigned int>(m.ais));
        out.u8(static_cast<unsigned int>(m.level));
        out.u8(static_cast<unsigned int>(m.inputDelay));
        out.u8(static_cast<unsigned int>(m.seat));
        break;
    case NetMessageKind::command:
        out.u32(m.turnNumber);
        out.u8(static_cast<unsigned int>(m.seat));
        out.u8(commandByte(m.commands.empty() ? Command() : m.commands.front()));
        break;
    case NetMessageKind::turn:
        out.u32(m.turnNumber);
        out.u8(static_cast<unsigned int>(m.commands.size()));
        for (const Command& c : m.commands) out.u8(commandByte(c));
        break;
    case NetMessageKind::digest:
        out.u32(m.turnNumber);
        out.u64(m.boardDigest);
        break;
    case NetMessageKind::seatLeft:
        out.u8(static_cast<unsigned int>(m.seat));
        out.u32(m.turnNumber);
        break;
    case NetMessageKind::outOfSync: out.u32(m.turnNumber); break;
    case NetMessageKind::bye: out.u8(static_cast<unsigned int>(m.reason)); break;
    case NetMessageKind::ping:
    case NetMessageKind::pong: out.u32(m.stamp); break;
    }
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
    ByteReader in(bytes, size);
    const unsigned int kind = in.u8();
    if (kind < static_cast<unsigned int>(NetMessageKind::hello) ||
        kind > static_cast<unsigned int>(NetMessageKind::pong)) {
        result.error = "unknown message kind " + std::to_string(kind);
        return result;
    }
    result.message.kind = static_cast<NetMessageKind>(kind);
    const std::string name = netMessageKindName(result.message.kind);
    const std::string problem = readFields(in, result.message);
    if (in.failed()) {
        result.error = name + " message cut short";
    } else if (!problem.empty()) {
        result.error = name + " message: " + problem;
    } else if (!in.atEnd()) {
        result.error = name + " message too long";
    }
    if (!result.error.empty()) result.message = NetMessage();
    return result;
}

std::uint8_t commandByte(const Command& c)
{
    return static_cast<std::uint8_t>((c.x + 1) | ((c.y + 1) << 2) | (c.bomb ? 16 : 0));
}

bool commandFromByte(std::uint8_t byte, Command& command)
{
    const int x = (byte & 3) - 1;
    const int y = ((byte >> 2) & 3) - 1;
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
