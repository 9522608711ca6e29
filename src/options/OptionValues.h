// OptionValues.h -- the values the programs' command lines share: whole
// numbers, "--name=value", and the port after --host. The game and the
// simulator read them alike and refuse them in the same words.
#ifndef FUSEFIGHT_OPTION_VALUES_H
#define FUSEFIGHT_OPTION_VALUES_H

#include <cstddef>
#include <string>
#include <vector>

// A whole decimal number, every character of it, within [low, high]; no sign.
bool readWholeNumber(const std::string& text, long long low, long long high, long long& value);

// The number value of option name, or why it is none ("--games wants a whole
// number from 1 to 100, not 'x'"); empty when value was read.
std::string readNumberOption(const std::string& name, const std::string& value, long long low, long long high,
                             long long& out);

// "--name=value" split in two; any other argument keeps no value.
struct InlineOption {
    std::string name;
    std::string value;
    bool hasValue = false;
};
InlineOption splitInlineValue(const std::string& arg);

// --host [PORT], with args[i] the --host itself (or "--host=PORT"): the port
// is optional, the next word is one unless it is an option, and 0 opens any
// free port. Moves i past a port it takes. Returns why the port is refused,
// or empty with port set (left alone when none was given).
std::string readHostPort(const std::vector<std::string>& args, std::size_t& i, int& port);

#endif
