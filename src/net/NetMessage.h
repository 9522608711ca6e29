// NetMessage.h -- the few messages peers of a match across machines exchange,
// as bytes and back. The decoder trusts nothing: every size, kind and field
// is checked, and a message is never larger than a few dozen bytes.
#ifndef FUSEFIGHT_NET_MESSAGE_H
#define FUSEFIGHT_NET_MESSAGE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Command.h"

enum class NetMessageKind : std::uint8_t {
    // Joining peer to host, first of all: the protocol's name and version.
    hello = 1,
    // Host to a joining peer: the seat it is given, the seats in all and the
    // secret every later message on the connection carries, both ways.
    welcome,
    // Host to every peer while waiting: which seats are taken.
    seats,
    // Host to every peer: the match begins, with its seed and set-up.
    start,
    // Peer to host: its own seat's command for a turn ahead.
    command,
    // Host to every peer: every seat's command for one turn.
    turn,
    // Peer to host: the digest of the board a turn left.
    digest,
    // Host to every peer: a seat's peer is gone. Its combatant stands still
    // from the turn named, the first relayed without it, and a computer
    // combatant takes the seat from the first game laid out after that turn.
    seatLeft,
    // Host to a peer: the boards differ. Either this peer alone parted from
    // the host's board and is dropped, or the host cannot tell who parted and
    // the match stops everywhere.
    outOfSync,
    // Either way: the sender leaves, and why.
    bye,
    // Host to a peer while seats are taken: answer at once, so the round
    // trip is measured before the input delay is chosen.
    ping,
    // Peer to host: the answer, with the ping's stamp.
    pong,
};

// Why a peer or the host leaves.
enum class ByeReason : std::uint8_t {
    quit = 0,
    // The host closed the match.
    hostEnded,
    // The joining peer speaks another version of the protocol.
    wrongVersion,
    // Every seat is taken or the match has begun.
    noSeat,
    // The peer sent something the protocol does not allow.
    protocolFault,
    // The host heard nothing from the peer for too long.
    silent,
};

struct NetMessage {
    // "FFNT": the first four bytes of every hello.
    static constexpr std::uint32_t magic = 0x46464e54;
    // Raised whenever a message changes in any way.
    static constexpr std::uint16_t protocolVersion = 3;
    // The largest encoded message: a turn of four seats.
    static constexpr std::size_t maxBytes = 16;
    // The secret behind every message after the welcome.
    static constexpr std::size_t sealBytes = 8;
    // Turns are counted from 1; no match comes near this many.
    static constexpr std::uint32_t maxTurn = 1000000000;
    // Turns a command may be sent ahead of the turn it is for.
    static constexpr int maxInputDelay = 25;

    NetMessageKind kind = NetMessageKind::bye;
    std::uint16_t version = protocolVersion;  // hello
    int seat = 0;                             // welcome, start, command: 1..4; seatLeft: 2..4
    int humans = 0;                           // welcome, start: 1..4
    int ais = 0;                              // start: humans + ais is 2..4
    int level = 0;                            // start: index in computerLevels()
    int inputDelay = 0;                       // start: 1..maxInputDelay
    std::uint32_t seed = 0;                   // start
    unsigned int takenSeats = 0;              // seats: bit k for seat k + 1
    std::uint32_t turnNumber = 0;             // command, turn, digest, seatLeft, outOfSync: 1..maxTurn
    std::vector<Command> commands;            // command: one; turn: 1..4, one per seat
    std::uint64_t boardDigest = 0;            // digest
    ByeReason reason = ByeReason::quit;       // bye
    std::uint32_t stamp = 0;                  // ping, pong
    std::uint64_t secret = 0;                 // welcome
    bool partedAlone = false;                 // outOfSync: only the receiver parted from the host

    static NetMessage hello();
    static NetMessage welcome(int seat, int humans, std::uint64_t secret);
    static NetMessage seats(unsigned int taken);
    static NetMessage start(std::uint32_t seed, int humans, int ais, int level, int inputDelay, int seat);
    static NetMessage command(std::uint32_t turn, int seat, const Command& command);
    static NetMessage turn(std::uint32_t turn, const std::vector<Command>& commands);
    static NetMessage digest(std::uint32_t turn, std::uint64_t boardDigest);
    static NetMessage seatLeft(int seat, std::uint32_t turn);
    static NetMessage outOfSync(std::uint32_t turn, bool partedAlone);
    static NetMessage bye(ByeReason reason);
    static NetMessage ping(std::uint32_t stamp);
    static NetMessage pong(std::uint32_t stamp);

    bool operator==(const NetMessage& other) const;
};

// The message as bytes, all numbers low byte first.
std::vector<std::uint8_t> encodeNetMessage(const NetMessage& message);

// The message in bytes, or why they are none (error not empty). forged:
// the bytes do not carry the connection's secret, so nothing says who sent
// them; they are not read at all.
struct NetDecoding {
    NetMessage message;
    std::string error;
    bool forged = false;
};
NetDecoding decodeNetMessage(const std::uint8_t* bytes, std::size_t size);

// After the welcome, every message on a connection is followed by its
// secret: the proof that it comes from the machine at the other end and not
// from a stranger who wrote that machine's address on a datagram.
std::vector<std::uint8_t> sealNetBytes(std::vector<std::uint8_t> bytes, std::uint64_t secret);
std::vector<std::uint8_t> encodeSealedNetMessage(const NetMessage& message, std::uint64_t secret);
// The message sealed with secret, forged when the seal is missing or wrong.
NetDecoding decodeSealedNetMessage(const std::uint8_t* bytes, std::size_t size, std::uint64_t secret);

// A command as one byte: x + 1, y + 1 and the bomb in bits 0-1, 2-3 and 4.
std::uint8_t commandByte(const Command& command);
// False for a byte no command encodes to.
bool commandFromByte(std::uint8_t byte, Command& command);

// The kind's name, for messages about a peer at fault.
std::string netMessageKindName(NetMessageKind kind);
std::string byeReasonText(ByeReason reason);

#endif
