// SimOptions.cpp -- reading the simulator's command line.
#include "SimOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

constexpr int minAis = 2;
constexpr int maxAis = 4;
constexpr long maxGames = 100000000;

// A whole decimal number, every character of it, within [low, high].
bool readWholeNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// Splits "--name=value" into its two halves; other arguments keep no value.
void splitInlineValue(const std::string& arg, std::string& name, std::string& value, bool& hasValue)
{
    const std::size_t eq = arg.find('=');
    hasValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    name = hasValue ? arg.substr(0, eq) : arg;
    value = hasValue ? arg.substr(eq + 1) : std::string();
}

std::string readNumberOption(const std::string& name, const std::string& value, long long low,
                             long long high, long long& out)
{
    if (readWholeNumber(value, low, high, out)) return {};
    return name + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
           ", not '" + value + "'";
}

}  // namespace

ParsedOptions parseSimOptions(const std::vector<std::string>& args)
{
    ParsedOptions parsed;
    SimOptions& o = parsed.options;
    bool seededRunAsked = false;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); i++) {
        std::string name, value;
        bool hasValue = false;
        splitInlineValue(args[i], name, value, hasValue);
        const bool takesValue = name == "--games" || name == "--seed" || name == "--ais" || name == "--replay";
        if (takesValue && !hasValue) {
            if (i + 1 >= args.size()) {
                parsed.error = name + " needs a value";
                break;
            }
            value = args[++i];
        } else if (!takesValue && hasValue) {
            parsed.error = "unknown option '" + args[i] + "'";
            break;
        }
        long long number = 0;
        if (name == "--games" || name == "--seed" || name == "--ais") seededRunAsked = true;
        if (name == "--games") {
            parsed.error = readNumberOption(name, value, 1, maxGames, number);
            o.games = static_cast<int>(number);
        } else if (name == "--seed") {
            parsed.error =
                readNumberOption(name, value, 0, std::numeric_limits<unsigned int>::max(), number);
            o.seed = static_cast<unsigned int>(number);
        } else if (name == "--ais") {
            parsed.error = readNumberOption(name, value, minAis, maxAis, number);
            o.ais = static_cast<int>(number);
        } else if (name == "--replay") {
            if (value.empty()) parsed.error = "--replay needs the path of a replay";
            o.replay = value;
        } else if (name == "--json") {
            o.json = true;
        } else if (name == "--quiet") {
            o.quiet = true;
        } else if (name == "--no-timing") {
            o.timing = false;
        } else if (name == "--help" || name == "-h") {
            o.help = true;
        } else {
            parsed.error = "unknown option '" + args[i] + "'";
        }
    }
    if (parsed.error.empty() && !o.replay.empty() && seededRunAsked) {
        parsed.error = "--replay plays the recorded match: --games, --seed and --ais do not go with it";
    }
    return parsed;
}

std::string simUsage(const std::string& program)
{
    return "usage: " + program +
           " [--games N] [--seed S] [--ais A] [--json] [--quiet] [--no-timing]\n"
           "       " + program + " --replay FILE [--json] [--quiet] [--no-timing]\n"
           "Plays matches of computer combatants with no window, as fast as the machine allows,\n"
           "or plays back a recorded match the same way.\n"
           "  --games N    games to play, 1 to 100000000 (default 100)\n"
           "  --seed S     seed of the first game, 0 to 4294967295 (default 1); game k (counted\n"
           "               from 0) uses S + k, wrapping past 4294967295, so that any game can be\n"
           "               played again alone with --seed <its seed> --games 1\n"
           "  --ais A      computer combatants per game, 2 to 4 (default 4)\n"
           "  --json       one JSON object per line: each game, then the summary\n"
           "  --quiet      the summary only, and no progress bar\n"
           "  --replay F   play back the match recorded in the replay file F and check that it comes\n"
           "               out as recorded; status 2 if F is no replay this build can play, 3 if the\n"
           "               playback parts from the recording\n"
           "  --no-timing  leave out the turns per second, the one figure that changes from run to run\n"
           "  --help       this text\n";
}
