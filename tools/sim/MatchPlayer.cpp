// MatchPlayer.cpp -- one seeded game from the first turn to the last.
#include "MatchPlayer.h"

#include <cstdlib>
#include <iostream>

unsigned int gameSeed(unsigned int base, int k)
{
    // The C library seeds 0 and 1 alike, so seeds run from 1 to the largest
    // and round to 1 again: no game of a run repeats another before it has to.
    constexpr unsigned long long seedsInCycle = 4294967295ULL;
    const unsigned long long first = base == 0 ? 1 : base;
    return static_cast<unsigned int>((first - 1 + static_cast<unsigned long long>(k)) % seedsInCycle + 1);
}

GameResult playSeededGame(Match& match, unsigned int seed)
{
    GameResult result;
    result.seed = seed;
    srand(seed);
    match.layOutNextGame();
    const Board& board = match.board();
    while (!match.isGameOver()) {
        match.playTurn({});
        result.turns++;
        if (board.getTimer() == 0) result.suddenDeath = true;
    }
    result.winner = board.endGame() > 0 ? board.endGame() : 0;
    result.seats = match.gameFigures().getSeats();
    return result;
}

SilencedOutput::SilencedOutput() : saved(std::cout.rdbuf(&sink)) {}

SilencedOutput::~SilencedOutput() { std::cout.rdbuf(saved); }

SilencedOutput::NullBuffer::int_type SilencedOutput::NullBuffer::overflow(int_type c)
{
    return traits_type::not_eof(c);
}

std::streamsize SilencedOutput::NullBuffer::xsputn(const char*, std::streamsize n) { return n; }
