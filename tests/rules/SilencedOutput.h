// SilencedOutput.h -- the computer combatants' trace lines, swallowed while a
// test plays whole games: they would drown the test log.
#ifndef FUSEFIGHT_TESTS_SILENCED_OUTPUT_H
#define FUSEFIGHT_TESTS_SILENCED_OUTPUT_H

#include <iostream>
#include <sstream>

class SilencedOutput {
public:
    SilencedOutput() : saved(std::cout.rdbuf(sink.rdbuf())) {}
    ~SilencedOutput() { std::cout.rdbuf(saved); }
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

private:
    std::ostringstream sink;
    std::streambuf* saved;
};

#endif
