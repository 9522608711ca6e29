// NetMessageTest.cpp -- every message reads back as written, every field out
// of its range is refused with a reason, and no bytes whatever make the
// decoder read out of bounds or accept what it would not write (the fuzzing
// cases run under the sanitizers too).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "NetMessage.h"

namespace {

Command cmd(int x, int y, bool bomb)
{
    Command c;
    c.x = x;
    c.y = y;
    c.bomb = bomb;
    return c;
}

// One of each kind, fields at their bounds.
std::vector<NetMessage> soundMessages()
{
    NetMessage oldHello = NetMessage::hello();
    oldHello.version = 65535;
    return {
        NetMessage::hello(),
        oldHello,
        NetMessage::welcome(2, 2, 0),
        NetMessage::welcome(4, 4, 0xffffffffffffffffull),
        NetMessage::seats(0),
        NetMessage::seats(15),
        NetMessage::start(0, 1, 1, 0, 1, 1),
        NetMessage::start(4294967295u, 4, 0, 1, NetMessage::maxInputDelay, 4),
        NetMessage::command(1, 1, cmd(-1, -1, false)),
        NetMessage::command(NetMessage::maxTurn, 4, cmd(1, 1, true)),
        NetMessage::turn(1, {cmd(0, 0, false)}),
        NetMessage::turn(77, {cmd(-1, 1, true), cmd(0, 0, false), cmd(1, -1, true), cmd(1, 0, false)}),
        NetMessage::digest(50, 0),
        NetMessage::digest(NetMessage::maxTurn, 0xffffffffffffffffull),
        NetMessage::seatLeft(2, 1),
        NetMessage::seatLeft(4, NetMessage::maxTurn),
        NetMessage::outOfSync(4000, false),
        NetMessage::outOfSync(NetMessage::maxTurn, true),
        NetMessage::bye(ByeReason::quit),
        NetMessage::bye(ByeReason::silent),
        NetMessage::ping(0),
        NetMessage::pong(4294967295u),
    };
}

NetDecoding decode(const std::vector<std::uint8_t>& bytes) { return decodeNetMessage(bytes.data(), bytes.size()); }

// The decoder accepts only what the encoder writes: anything it takes
// encodes back to the very same bytes.
void expectCanonical(const std::vector<std::uint8_t>& bytes, const std::string& what)
{
    const NetDecoding d = decode(bytes);
    if (!d.error.empty()) return;
    EXPECT_EQ(encodeNetMessage(d.message), bytes) << what;
    for (const Command& c : d.message.commands) EXPECT_TRUE(c.isValid()) << what;
}

}  // namespace

TEST(NetMessageTest, EveryKindReadsBackAsWrittenWithinTheSizeLimit)
{
    for (const NetMessage& m : soundMessages()) {
        const std::vector<std::uint8_t> bytes = encodeNetMessage(m);
        EXPECT_LE(bytes.size(), NetMessage::maxBytes);
        const NetDecoding d = decode(bytes);
        ASSERT_EQ(d.error, "") << static_cast<int>(m.kind);
        EXPECT_EQ(d.message, m) << static_cast<int>(m.kind);
    }
}

// The bytes on the wire, pinned: peers of another build of the same
// protocol version read them.
TEST(NetMessageTest, EveryKindIsWrittenAsItsPinnedBytes)
{
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        NetMessage message;
        Bytes bytes;
    } cases[] = {
        {NetMessage::hello(), {1, 'T', 'N', 'F', 'F', 3, 0}},
        {NetMessage::welcome(3, 4, 0x0102030405060708ull), {2, 3, 4, 8, 7, 6, 5, 4, 3, 2, 1}},
        {NetMessage::seats(0b1011), {3, 0b1011}},
        {NetMessage::start(0x01020304, 3, 1, 1, 7, 2), {4, 4, 3, 2, 1, 3, 1, 1, 7, 2}},
        {NetMessage::command(0x0a0b0c0d, 2, cmd(1, -1, true)), {5, 0x0d, 0x0c, 0x0b, 0x0a, 2, 2 | 0 << 2 | 16}},
        {NetMessage::turn(258, {cmd(-1, 0, false), cmd(0, 1, true), cmd(1, 1, false)}),
         {6, 2, 1, 0, 0, 3, 0 | 1 << 2, 1 | 2 << 2 | 16, 2 | 2 << 2}},
        {NetMessage::digest(100, 0x0102030405060708ull), {7, 100, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1}},
        {NetMessage::seatLeft(3, 70000), {8, 3, 0x70, 0x11, 0x01, 0}},
        {NetMessage::outOfSync(4000, false), {9, 0xa0, 0x0f, 0, 0, 0}},
        {NetMessage::outOfSync(4000, true), {9, 0xa0, 0x0f, 0, 0, 1}},
        {NetMessage::bye(ByeReason::noSeat), {10, 3}},
        {NetMessage::ping(0xdeadbeef), {11, 0xef, 0xbe, 0xad, 0xde}},
        {NetMessage::pong(1), {12, 1, 0, 0, 0}},
    };
    unsigned int kindsSeen = 0;
    for (const auto& c : cases) {
        const std::string kind = netMessageKindName(c.message.kind);
        EXPECT_EQ(encodeNetMessage(c.message), c.bytes) << kind;
        const NetDecoding d = decode(c.bytes);
        EXPECT_EQ(d.error, "") << kind;
        EXPECT_EQ(d.message, c.message) << kind;
        kindsSeen |= 1u << static_cast<unsigned int>(c.message.kind);
    }
    // A kind added later is pinned here too.
    for (int kind = 0; kind <= 255; kind++) {
        const bool known = decode({static_cast<std::uint8_t>(kind)}).error.find("unknown message kind") ==
                           std::string::npos;
        EXPECT_EQ(known, kind < 32 && (kindsSeen & (1u << kind)) != 0) << "kind " << kind;
    }
}

// A command message with no command says standing still; one with several
// sends only the first, as a peer commands one seat.
TEST(NetMessageTest, ACommandMessageCarriesExactlyOneCommand)
{
    NetMessage none = NetMessage::command(9, 3, Command());
    none.commands.clear();
    EXPECT_EQ(encodeNetMessage(none), encodeNetMessage(NetMessage::command(9, 3, Command())));
    NetMessage two = NetMessage::command(9, 3, cmd(1, 0, true));
    two.commands.push_back(cmd(-1, -1, false));
    EXPECT_EQ(encodeNetMessage(two), encodeNetMessage(NetMessage::command(9, 3, cmd(1, 0, true))));
}

TEST(NetMessageTest, EighteenCommandBytesAndNoOthers)
{
    int valid = 0;
    for (int byte = 0; byte < 256; byte++) {
        Command c;
        if (!commandFromByte(static_cast<std::uint8_t>(byte), c)) continue;
        valid++;
        EXPECT_TRUE(c.isValid());
        EXPECT_EQ(commandByte(c), byte);
    }
    EXPECT_EQ(valid, 3 * 3 * 2);
}

TEST(NetMessageTest, FieldsOutOfRangeAreRefusedWithTheReason)
{
    const struct {
        std::vector<std::uint8_t> bytes;
        std::string error;
    } cases[] = {
        {{}, "message of 0 bytes"},
        {std::vector<std::uint8_t>(NetMessage::maxBytes + 1, 6), "message of 17 bytes"},
        {{0}, "unknown message kind 0"},
        {{13, 0}, "unknown message kind 13"},
        {{12, 1, 2, 3}, "pong message cut short"},
        {{1, 'T', 'N', 'F', 'E', 1, 0}, "hello message: not a fusefight peer"},
        {{1, 'T', 'N', 'F', 'F', 1}, "hello message cut short"},
        {{1, 'T', 'N', 'F', 'F', 1, 0, 0}, "hello message too long"},
        {{2, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8}, "welcome message: seat out of range"},
        {{2, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8}, "welcome message: seat out of range"},
        {{2, 1, 5, 1, 2, 3, 4, 5, 6, 7, 8}, "welcome message: seat out of range"},
        {{2, 1, 2, 1, 2, 3, 4, 5, 6, 7}, "welcome message cut short"},
        {{3, 16}, "seats message: seats out of range"},
        // start: seed, humans, computers, level, input delay, seat
        {{4, 1, 0, 0, 0, 0, 2, 0, 1, 1}, "start message: set-up out of range"},
        {{4, 1, 0, 0, 0, 3, 2, 0, 1, 1}, "start message: set-up out of range"},
        {{4, 1, 0, 0, 0, 1, 0, 0, 1, 1}, "start message: set-up out of range"},
        {{4, 1, 0, 0, 0, 2, 2, 2, 1, 1}, "start message: unknown computer level"},
        {{4, 1, 0, 0, 0, 2, 2, 0, 0, 1}, "start message: input delay out of range"},
        {{4, 1, 0, 0, 0, 2, 2, 0, 26, 1}, "start message: input delay out of range"},
        {{4, 1, 0, 0, 0, 2, 2, 0, 3, 3}, "start message: seat out of range"},
        // command: turn, seat, command byte
        {{5, 0, 0, 0, 0, 1, 5}, "command message: turn out of range"},
        {{5, 0x01, 0xca, 0x9a, 0x3b, 1, 5}, "command message: turn out of range"},
        {{5, 1, 0, 0, 0, 5, 5}, "command message: seat out of range"},
        {{5, 1, 0, 0, 0, 1, 3}, "command message: command out of range"},
        {{5, 1, 0, 0, 0, 1, 0x25}, "command message: command out of range"},
        // turn: turn, count, commands
        {{6, 1, 0, 0, 0, 0}, "turn message: seat count out of range"},
        {{6, 1, 0, 0, 0, 5, 5, 5, 5, 5, 5}, "turn message: seat count out of range"},
        {{6, 1, 0, 0, 0, 2, 5}, "turn message cut short"},
        {{6, 1, 0, 0, 0, 1, 5, 5}, "turn message too long"},
        {{6, 1, 0, 0, 0, 2, 5, 12}, "turn message: command out of range"},
        {{7, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, "digest message: turn out of range"},
        {{7, 50, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}, "digest message cut short"},
        // seat-left: seat, the turn it leaves with
        {{8, 0, 1, 0, 0, 0}, "seat-left message: seat out of range"},
        {{8, 1, 1, 0, 0, 0}, "seat-left message: seat out of range"},
        {{8, 5, 1, 0, 0, 0}, "seat-left message: seat out of range"},
        {{8, 2, 0, 0, 0, 0}, "seat-left message: turn out of range"},
        {{8, 2, 1, 0, 0}, "seat-left message cut short"},
        {{8, 2, 1, 0, 0, 0, 0}, "seat-left message too long"},
        {{9, 0, 0, 0, 0, 0}, "out-of-sync message: turn out of range"},
        {{9, 1, 0, 0, 0, 2}, "out-of-sync message: parted out of range"},
        {{9, 1, 0, 0, 0}, "out-of-sync message cut short"},
        {{10, 6}, "bye message: unknown reason"},
        {{10}, "bye message cut short"},
    };
    for (const auto& c : cases) {
        const NetDecoding d = decode(c.bytes);
        EXPECT_EQ(d.error, c.error) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.message, NetMessage()) << testing::PrintToString(c.bytes);
    }
}

TEST(NetMessageTest, EverySoundMessageCutShortIsRefused)
{
    for (const NetMessage& m : soundMessages()) {
        const std::vector<std::uint8_t> bytes = encodeNetMessage(m);
        for (std::size_t size = 0; size < bytes.size(); size++) {
            EXPECT_NE(decodeNetMessage(bytes.data(), size).error, "") << static_cast<int>(m.kind) << " cut to " << size;
        }
    }
}

TEST(NetMessageTest, RandomBytesAreRefusedOrReadAsTheyWouldBeWritten)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> size(0, NetMessage::maxBytes + 2);
    int accepted = 0;
    for (int k = 0; k < 200000; k++) {
        std::vector<std::uint8_t> bytes(size(random));
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(byte(random));
        // A known kind most of the time, or almost nothing would get past it.
        if (!bytes.empty() && k % 4 != 0) bytes[0] = static_cast<std::uint8_t>(1 + k % 12);
        if (decode(bytes).error.empty()) accepted++;
        expectCanonical(bytes, testing::PrintToString(bytes));
    }
    EXPECT_GT(accepted, 0);
}

TEST(NetMessageTest, SoundMessagesWithBytesFlippedAreRefusedOrReadAsTheyWouldBeWritten)
{
    std::mt19937 random(7);
    for (const NetMessage& m : soundMessages()) {
        const std::vector<std::uint8_t> sound = encodeNetMessage(m);
        for (int k = 0; k < 5000; k++) {
            std::vector<std::uint8_t> bytes = sound;
            const int flips = 1 + k % 3;
            for (int f = 0; f < flips; f++) {
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            }
            expectCanonical(bytes, testing::PrintToString(bytes));
        }
    }
}

namespace {

constexpr std::uint64_t secret = 0x0f1e2d3c4b5a6978ull;

NetDecoding openSealed(const std::vector<std::uint8_t>& bytes, std::uint64_t with = secret)
{
    return decodeSealedNetMessage(bytes.data(), bytes.size(), with);
}

}  // namespace

// Behind every message after the welcome, its connection's secret, low byte
// first: with it the message reads as it would unsealed; without it, or with
// another, the bytes are a stranger's and are not read at all.
TEST(NetMessageTest, ASealedMessageReadsBackOnlyWithItsSecret)
{
    const std::vector<std::uint8_t> pinned = encodeSealedNetMessage(NetMessage::bye(ByeReason::quit), secret);
    EXPECT_EQ(pinned, (std::vector<std::uint8_t>{10, 0, 0x78, 0x69, 0x5a, 0x4b, 0x3c, 0x2d, 0x1e, 0x0f}));
    for (const NetMessage& m : soundMessages()) {
        const std::vector<std::uint8_t> sealed = encodeSealedNetMessage(m, secret);
        EXPECT_LE(sealed.size(), NetMessage::maxBytes + NetMessage::sealBytes);
        const NetDecoding d = openSealed(sealed);
        EXPECT_FALSE(d.forged);
        EXPECT_EQ(d.error, "");
        EXPECT_EQ(d.message, m);
        // Another secret, one bit apart or none at all.
        for (int bit = 0; bit < 64; bit++) EXPECT_TRUE(openSealed(sealed, secret ^ (1ull << bit)).forged) << bit;
        EXPECT_TRUE(openSealed(encodeNetMessage(m)).forged);
    }
}

// With the right secret, bytes that are no message are the sender's fault,
// and are refused as they would be unsealed; the seal alone is no message.
TEST(NetMessageTest, ASealedFrameIsForgedOrReadAsItsBytes)
{
    const struct {
        std::vector<std::uint8_t> bytes;
        bool forged;
        std::string error;
    } cases[] = {
        {{}, true, ""},
        {{1, 2, 3, 4, 5, 6, 7}, true, ""},
        {sealNetBytes({}, secret), false, "message of 0 bytes"},
        {sealNetBytes({13, 0}, secret), false, "unknown message kind 13"},
        {sealNetBytes(std::vector<std::uint8_t>(NetMessage::maxBytes + 1, 6), secret), false, "message of 17 bytes"},
        {sealNetBytes({10, 0}, secret + 1), true, ""},
        // A seal sent twice: the message before it is cut in the wrong place.
        {sealNetBytes(sealNetBytes({10, 0}, secret), secret), false, "bye message too long"},
    };
    for (const auto& c : cases) {
        const NetDecoding d = openSealed(c.bytes);
        EXPECT_EQ(d.forged, c.forged) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.error, c.error) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.message, NetMessage()) << testing::PrintToString(c.bytes);
    }
}

// Random frames, most of them with the right seal so that the message
// within is read: refused, forged or read back as the encoder would write it.
TEST(NetMessageTest, RandomSealedFramesAreForgedRefusedOrReadAsTheyWouldBeWritten)
{
    std::mt19937_64 random(99);
    std::uniform_int_distribution<std::size_t> size(0, NetMessage::maxBytes + NetMessage::sealBytes + 2);
    int accepted = 0;
    int forged = 0;
    for (int k = 0; k < 200000; k++) {
        std::vector<std::uint8_t> bytes(size(random));
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
        if (k % 8 != 0 && bytes.size() >= NetMessage::sealBytes) {
            bytes.resize(bytes.size() - NetMessage::sealBytes);
            if (!bytes.empty() && k % 4 != 0) bytes[0] = static_cast<std::uint8_t>(1 + k % 12);
            bytes = sealNetBytes(bytes, secret);
        }
        const NetDecoding d = openSealed(bytes);
        if (d.forged) {
            forged++;
            EXPECT_EQ(d.message, NetMessage());
            continue;
        }
        if (!d.error.empty()) continue;
        accepted++;
        EXPECT_EQ(encodeSealedNetMessage(d.message, secret), bytes) << testing::PrintToString(bytes);
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(forged, 0);
}

TEST(NetMessageTest, SealedMessagesWithBytesFlippedAreForgedOrReadAsTheyWouldBeWritten)
{
    std::mt19937 random(11);
    for (const NetMessage& m : soundMessages()) {
        const std::vector<std::uint8_t> sound = encodeSealedNetMessage(m, secret);
        for (int k = 0; k < 5000; k++) {
            std::vector<std::uint8_t> bytes = sound;
            const std::size_t at = random() % bytes.size();
            bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            const NetDecoding d = openSealed(bytes);
            // A flip in the seal is always caught; one in the message is the
            // decoder's to refuse or read canonically.
            if (at >= bytes.size() - NetMessage::sealBytes) {
                EXPECT_TRUE(d.forged);
            }
            if (!d.forged && d.error.empty()) {
                EXPECT_EQ(encodeSealedNetMessage(d.message, secret), bytes);
            }
        }
    }
}
