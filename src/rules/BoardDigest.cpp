// BoardDigest.cpp -- the board boiled down, field by field in a fixed order.
#include "BoardDigest.h"

#include <cmath>
#include <string>

namespace {

// 64-bit FNV-1a over the numbers fed to it, each as eight bytes, low first.
class Digest {
public:
    void add(long long number)
    {
        auto bits = static_cast<unsigned long long>(number);
        for (int k = 0; k < 8; k++) {
            hash ^= bits & 0xffU;
            hash *= 0x100000001b3ULL;
            bits >>= 8;
        }
    }
    // Positions to a thousandth of a tile: the walk moves by steps far larger.
    void addPosition(double coordinate) { add(std::llround(coordinate * 1000)); }
    void addText(const std::string& text)
    {
        // The length goes in first, so the texts of two consecutive items can't run together into
        // the same stream of numbers.
        add(static_cast<long long>(text.size()));
        for (char c : text) add(c);
    }
    std::uint64_t value() const { return hash; }

private:
    // The standard FNV-1a 64-bit offset basis; every digest starts from it.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t boardDigestNumber(const Board& board)
{
    Digest digest;
    digest.add(board.getTimer());
    digest.add(board.getAutodestructionProgress());
    digest.add(board.getCooldownDestruction());
    // Columns outer, rows inner: swapping the loops would change every digest, and replays and the
    // network protocol carry this order.
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) digest.add(board.getTile(x, y));
    }
    // Each list is preceded by its length, so fields can't shift from the end of one list into the
    // start of the next.
    digest.add(static_cast<long long>(board.getPlayers().size()));
    for (const Character* c : board.getPlayers()) {
        digest.add(c->isDead());
        digest.addPosition(c->Getx());
        digest.addPosition(c->Gety());
        // Speed is rounded like a position, to a thousandth.
        digest.addPosition(c->Getspeed());
        digest.add(c->Getrange());
        digest.add(c->GetbombCapacity());
        digest.add(c->GetbombPlaced());
    }
    digest.add(static_cast<long long>(board.getBombs().size()));
    for (const Bomb& b : board.getBombs()) {
        digest.add(b.Getx());
        digest.add(b.Gety());
        digest.add(b.GetplayerId());
        digest.add(b.Getrange());
    }
    digest.add(static_cast<long long>(board.getExplosions().size()));
    for (const Explosion& e : board.getExplosions()) {
        digest.add(e.Getx());
        digest.add(e.Gety());
        digest.add(e.Hasloot());
    }
    digest.add(static_cast<long long>(board.getItems().size()));
    for (const Item& i : board.getItems()) {
        digest.add(i.Getx());
        digest.add(i.Gety());
        digest.addText(i.Gettype());
    }
    return digest.value();
}

